// Cost of the frame loop per component per frame, with components that do nothing.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

#include <benchmark/benchmark.h>

namespace
{
struct Idle : Platform::Component
{
};

// Has all three per-frame reactions, each doing next to nothing.
struct Busy : Platform::Component
{
    int ticks = 0;
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

template <class T> void BM_FrameLoop(benchmark::State& state)
{
    const auto count = static_cast<size_t>(state.range(0));
    Platform::World world;
    for (size_t i = 0; i < count; ++i)
        Platform::GameObject::Create("component").AddComponent<T>();
    world.Tick(); // first-frame reactions out of the way
    for (auto _ : state)
        world.Tick();
    // Time per component per frame.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameLoop<Idle>)->Name("FrameLoop/IdleComponents")->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoop<Busy>)
    ->Name("FrameLoop/ComponentsWithAllReactions")
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
