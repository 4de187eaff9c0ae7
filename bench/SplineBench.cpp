// Cost of reading a 20-point spline: a build (lengths included), positions, lengths.
#include "Platform/Spline/Spline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// The z values run evenly from 0 to 47.5 while sine and cosine bend x and y, so the curve is the
// same on every run.
std::vector<Platform::SplinePoint> TwentyPoints()
{
    std::vector<Platform::SplinePoint> points;
    for (int i = 0; i < 20; ++i)
    {
        const float z = 2.5f * static_cast<float>(i);
        points.push_back(
            Platform::Spline::MakePoint({3.f * std::sin(0.7f * z), 1.f + std::cos(0.3f * z), z}));
    }
    return points;
}

Platform::Spline Built()
{
    Platform::Spline spline;
    spline.SetPoints(TwentyPoints());
    spline.Rebuild();
    return spline;
}

// The points are made once, outside the loop, but handing them over with SetPoints is timed along
// with the rebuild.
void BM_Rebuild(benchmark::State& state)
{
    const auto points = TwentyPoints();
    Platform::Spline spline;
    for (auto _ : state)
    {
        spline.SetPoints(points);
        spline.Rebuild();
        // Using the result keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(spline.CalculateLength());
    }
}
BENCHMARK(BM_Rebuild);

void BM_EvaluatePosition(benchmark::State& state)
{
    const Platform::Spline spline = Built();
    double percent = 0.0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(spline.EvaluatePosition(percent));
        // Walks the whole spline instead of rereading one spot: after 73 steps percent reaches
        // 1.0001 and wraps to 0.0001, so it stays within 0 to 1.
        percent += 0.0137;
        if (percent > 1.0)
            percent -= 1.0;
    }
}
BENCHMARK(BM_EvaluatePosition);

void BM_CalculateLength(benchmark::State& state)
{
    const Platform::Spline spline = Built();
    double from = 0.0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(spline.CalculateLength(from, 1.0 - from));
        // The span shrinks from both ends. Wrapping past 0.5 (0.5069 becomes 0.0069) keeps the
        // start from passing the end.
        from += 0.0137;
        if (from > 0.5)
            from -= 0.5;
    }
}
BENCHMARK(BM_CalculateLength);

// A dotted trajectory as the aim preview draws it each frame: build a 3-point arc and sample it.
void BM_ArcSampledEveryHalfUnit(benchmark::State& state)
{
    Platform::Spline spline;
    const std::vector<Platform::SplinePoint> arc = {Platform::Spline::MakePoint({0.f, 1.f, 0.f}),
                                                    Platform::Spline::MakePoint({0.5f, 4.f, 8.f}),
                                                    Platform::Spline::MakePoint({1.f, 1.f, 16.f})};
    for (auto _ : state)
    {
        spline.SetPoints(arc);
        spline.Rebuild();
        // One step covers about half a unit of length: an arc 20 units long gives 40 steps of
        // 0.025. A longer arc therefore costs more samples per iteration.
        const double step = 1.0 / static_cast<double>(spline.CalculateLength() / 0.5f);
        for (double p = 0.0; p <= 1.0; p += step)
            benchmark::DoNotOptimize(spline.EvaluatePosition(p));
    }
}
BENCHMARK(BM_ArcSampledEveryHalfUnit);
} // namespace

BENCHMARK_MAIN();
