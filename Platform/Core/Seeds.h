#pragma once
// The run's seed and the seeds of every random source, derived from it one stream per purpose
// ("game", "finger", "particles", ...): a purpose that draws more or less leaves the others'
// seeds alone, so a recorded run stays reproducible when one source changes.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Platform
{
class Seeds
{
public:
    Seeds() = delete;

    /// Sets the run's seed, restarts every purpose's sequence and seeds the global Random with
    /// the "game" purpose's seed. Before the first call the run's seed is 0 (and Random keeps
    /// its own start).
    static void SetRunSeed(uint32_t seed);
    static uint32_t RunSeed();
    /// The seed of `purpose` for this run: the same run seed and purpose always give it.
    static uint32_t For(std::string_view purpose);
    /// The next seed of `purpose`'s sequence, for sources made one after another (each particle
    /// system, each reseed): the n-th call for a purpose gives the same seed in every run.
    static uint32_t Next(std::string_view purpose);

private:
    struct State
    {
        uint32_t seed = 0;
        std::map<std::string, uint64_t, std::less<>> drawn;
    };
    static State& Current();
};
} // namespace Platform
