#include "Platform/Core/Seeds.h"

#include "Platform/Core/Random.h"

namespace Platform
{
namespace
{
// FNV-1a: the same purpose name gives the same number on every machine.
uint64_t NameHash(std::string_view name)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint32_t Derive(uint32_t seed, std::string_view purpose, uint64_t index)
{
    return static_cast<uint32_t>(Mix(Mix(Mix(seed) ^ NameHash(purpose)) + index) >> 32);
}
} // namespace

Seeds::State& Seeds::Current()
{
    static State state;
    return state;
}

void Seeds::SetRunSeed(uint32_t seed)
{
    State& state = Current();
    state.seed = seed;
    state.drawn.clear();
    Random::InitState(static_cast<int32_t>(For("game")));
}

uint32_t Seeds::RunSeed()
{
    return Current().seed;
}

uint32_t Seeds::For(std::string_view purpose)
{
    return Derive(Current().seed, purpose, 0);
}

uint32_t Seeds::Next(std::string_view purpose)
{
    State& state = Current();
    auto it = state.drawn.find(purpose);
    if (it == state.drawn.end())
        it = state.drawn.emplace(std::string(purpose), 0).first;
    // Index 0 is For()'s; the sequence starts after it.
    return Derive(state.seed, purpose, ++it->second);
}
} // namespace Platform
