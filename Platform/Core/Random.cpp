#include "Platform/Core/Random.h"
#include "Platform/Core/Check.h"

#include <cmath>

namespace Platform
{
namespace
{
Random::State Seeded(int32_t seed)
{
    Random::State s;
    s.x = static_cast<uint32_t>(seed);
    s.y = 1812433253u * s.x + 1u;
    s.z = 1812433253u * s.y + 1u;
    s.w = 1812433253u * s.z + 1u;
    return s;
}

// Seed 0 until someone seeds, so an unseeded run is still reproducible.
Random::State& Global()
{
    static Random::State state = Seeded(0);
    return state;
}
} // namespace

void Random::InitState(int32_t seed)
{
    Global() = Seeded(seed);
}

Random::State Random::GetState()
{
    return Global();
}

void Random::SetState(const State& state)
{
    // xorshift128 cannot leave the all-zero state.
    PLATFORM_ASSERT((state.x | state.y | state.z | state.w) != 0u);
    Global() = state;
}

uint32_t Random::NextUInt()
{
    State& s = Global();
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Random::Value()
{
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.f;
}

int32_t Random::Range(int32_t min, int32_t max)
{
    if (max <= min)
        return min;
    // Unsigned throughout: the width of [INT32_MIN, INT32_MAX) does not fit an int.
    const uint32_t width = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    return static_cast<int32_t>(static_cast<uint32_t>(min) + NextUInt() % width);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

Vector3 Random::OnUnitSphere()
{
    // Uniform height and uniform angle give a uniform point on the sphere (Archimedes).
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 6.28318530717958647692f);
    const float r = std::sqrt(std::fmax(0.f, 1.f - y * y));
    return {r * std::cos(angle), y, r * std::sin(angle)};
}
} // namespace Platform
