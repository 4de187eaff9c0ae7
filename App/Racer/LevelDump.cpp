/*
 * Lays out one level without a window and prints it as JSON. DumpLevel writes a save holding the
 * wanted level into a scratch directory, starts the game on it with a null renderer, and ticks
 * until Master reaches GameInit. The data directory has to be set before the save is written and
 * the SDK is made, since both take their paths from it.
 */
#include "App/Racer/LevelDump.h"

#include "App/Racer/GameSdk.h"
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Race/LevelLayoutJson.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayerData.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/UI/EventSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr long MaxLevel = 1000000;
// The SDK reports after a second of game time; the main scene is then a few frames away.
constexpr int MaxFrames = 600;

// A scratch directory that goes with the run.
class ScratchDirectory
{
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "racer-dump-XXXXXX").string();
        // mkdtemp replaces the X characters in place. If it fails, m_path stays empty, which
        // DumpLevel checks and the destructor skips.
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchDirectory()
    {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace

int DumpLevel(const Options& options)
{
    if (options.dumpLevel < 1 || options.dumpLevel > MaxLevel)
    {
        std::fprintf(stderr, "racer: --dump-level takes a level from 1 to %ld, not %ld\n", MaxLevel,
                     options.dumpLevel);
        return 2;
    }
    // Declared first and so destroyed last, after the World and the SDK that use files in it.
    const ScratchDirectory scratch;
    if (scratch.Path().empty())
    {
        std::fprintf(stderr, "racer: no scratch directory for --dump-level\n");
        return 1;
    }
    Platform::AppFiles::SetDirectory(scratch.Path());
    PlayerData saved;
    // The range check above makes this narrowing cast lossless.
    saved.level = int32_t(options.dumpLevel);
    if (!PlayerDataFile::Save(Platform::AppFiles::PathOf(PlayerDataFile::FileName), saved))
    {
        std::fprintf(stderr, "racer: cannot write the scratch save for --dump-level\n");
        return 1;
    }

    const std::unique_ptr<Platform::Sdk::LocalSdk> sdk = MakeGameSdk(options);
    const Platform::Sdk::SdkLocator::Scope installed(*sdk);
    // Each tick advances a fixed sixtieth of a second, so 600 frames are ten seconds of game time
    // however fast they run.
    Platform::World world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
    constexpr int width = 540, height = 960;
    world.AddSystem<Platform::Input>().SetScreenSize(width, height);
    world.AddSystem<Platform::EventSystem>();
    world.AddSystem<Platform::RenderSystem>(std::make_unique<Platform::NullRenderBackend>(width, height));
    GameContent::Install(world);
    for (int frame = 0; frame < MaxFrames; ++frame)
    {
        world.Tick();
        // The SDK is not a World system and has to be updated by hand after each tick.
        sdk->Update(world.GetTime().unscaledDeltaTime);
        const Master* master = Master::Instance();
        if (master && master->GameState() == GameState::GameInit)
        {
            const RemoteConfigLoader* loader = RemoteConfigLoader::Instance();
            std::printf("%s\n", LevelLayoutJson::Write(master->Layout(),
                                                       loader ? loader->currentABName : std::string())
                                    .c_str());
            world.ApplicationQuit();
            return 0;
        }
    }
    std::fprintf(stderr, "racer: the main scene did not lay out level %ld\n", options.dumpLevel);
    return 1;
}
