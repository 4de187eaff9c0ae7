// Autoplay speed: game seconds per wall-clock second while the scripted finger plays 20 levels
// in a row headless against the bot, in the real main scene, screens and all. Reported as the
// counter "speed" (the aim is 300 or more in a release build on one core).
#include "BenchMainScene.h"

#include "App/Racer/Autoplay.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/EventSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr long Levels = 20;

void AutoplaySpeed(benchmark::State& state)
{
    for (auto _ : state)
    {
        BenchScene::MainScene scene;
        Platform::Input& input = scene.world->AddSystem<Platform::Input>();
        input.SetScreenSize(540, 960);
        Platform::Screen::SetSize(540, 960);
        scene.world->AddSystem<Platform::EventSystem>();
        Autoplay finger(Levels);
        const double gameStart = scene.world->GetTime().time;
        const auto wallStart = std::chrono::steady_clock::now();
        // A level that never ends stops the run after an hour of game time.
        while (finger.FinishedLevels() < Levels && scene.world->GetTime().time - gameStart < 3600.0)
        {
            scene.Frame();
            finger.AfterFrame(*scene.world);
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double game = scene.world->GetTime().time - gameStart;
        state.counters["levels"] = static_cast<double>(finger.FinishedLevels());
        state.counters["game_s"] = game;
        state.counters["speed"] = wall > 0.0 ? game / wall : 0.0;
    }
}
BENCHMARK(AutoplaySpeed)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace

BENCHMARK_MAIN();
