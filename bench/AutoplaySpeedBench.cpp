// Autoplay speed: game seconds per wall-clock second while the scripted finger plays 20 levels
// in a row headless against the bot, in the real main scene, screens and all, through the loop
// `racer --headless --autoplay` runs (its host and systems, the video overlay, the finger after
// each frame). Reported as the counter "speed" (the aim is 300 or more in a release build on one
// core).
#include "BenchMainScene.h"

#include "App/Racer/Autoplay.h"
#include "App/Racer/VideoOverlay.h"
#include "Platform/Host/HeadlessHost.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr long Levels = 20;

void AutoplaySpeed(benchmark::State& state)
{
    for (auto _ : state)
    {
        Platform::HeadlessHost host(540, 960, Platform::HeadlessHost::Drawing::None);
        BenchScene::MainScene scene(&host);
        Autoplay finger(Levels);
        finger.UseOverlay(VideoOverlay::Create(*scene.world, scene.sdk));
        scene.afterFrame = [&finger](Platform::World& w) { finger.AfterFrame(w); };
        const double gameStart = scene.world->GetTime().time;
        const auto wallStart = std::chrono::steady_clock::now();
        // A level that never ends stops the run after an hour of game time.
        while (finger.FinishedLevels() < Levels && scene.world->GetTime().time - gameStart < 3600.0)
            scene.Frame();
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
