// Cost of laying out one level in the real main scene with the shipped content: the generation
// alone (the game master's Retry, which destroys the last level and generates the next), and
// with the frame that flushes the destroyed level.
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
Platform::Sdk::LocalSdkConfig ReadyAtOnce()
{
    Platform::Sdk::LocalSdkConfig config;
    config.initDelaySeconds = 0.0;
    return config;
}

struct MainScene
{
    MainScene()
    {
        std::string dir = (std::filesystem::temp_directory_path() / "racer-bench-XXXXXX").string();
        if (mkdtemp(dir.data()))
            path = dir;
        Platform::AppFiles::SetDirectory(path);
        RemoteConfigLoader::RestoreDefaults();
        world = std::make_unique<Platform::World>(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
        GameContent::Install(*world);
        for (int i = 0; i < 10 && !Master::Instance(); ++i)
            Frame();
        Frame();
    }
    // As the app's loop does: the SDK hears of the frame's time after it.
    void Frame()
    {
        world->Tick();
        sdk.Update(world->GetTime().unscaledDeltaTime);
    }
    ~MainScene()
    {
        world.reset();
        Platform::AppFiles::SetDirectory("");
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
    // The embedded SDK, ready at its first update.
    Platform::Sdk::LocalSdk sdk{ReadyAtOnce()};
    Platform::Sdk::SdkLocator::Scope scope{sdk};
    std::unique_ptr<Platform::World> world;
};

// range(0): 0 measures the generation alone, 1 includes the frame that flushes the old level.
void BM_GenerateLevel(benchmark::State& state)
{
    MainScene scene;
    Master* master = Master::Instance();
    int level = 11;
    for (auto _ : state)
    {
        PlayDataSP::control->level = level;
        level = level >= 10000 ? 11 : level + 97;
        master->Retry();
        if (state.range(0) == 1)
            scene.Frame();
        else
        {
            state.PauseTiming();
            scene.Frame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GenerateLevel)->Name("LevelGeneration/Generate")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateLevel)->Name("LevelGeneration/GenerateAndFlush")->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
