// Cost of laying out one level in the real main scene with the shipped content: the generation
// alone (the game master's Retry, which destroys the last level and generates the next), and
// with the frame that flushes the destroyed level.
#include "BenchMainScene.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"

#include <benchmark/benchmark.h>

namespace
{
// range(0): 0 measures the generation alone, 1 includes the frame that flushes the old level.
void BM_GenerateLevel(benchmark::State& state)
{
    BenchScene::MainScene scene;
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
