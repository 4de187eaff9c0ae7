#pragma once
// The one global seeded pseudo-random sequence. Every caller draws from the same state, so a
// seed fixes everything drawn after it, whoever draws.
#include "Platform/Core/Math.h"

#include <cstdint>

namespace Platform
{
/// xorshift128 (Marsaglia), seeded from a 32-bit int by x = seed and each further word =
/// 1812433253 × previous + 1 (32-bit unsigned arithmetic).
class Random
{
public:
    /// The four words of the generator; a state of four zeros would only ever give 0.
    struct State
    {
        uint32_t x = 0, y = 0, z = 0, w = 0;
        bool operator==(const State&) const = default;
    };

    Random() = delete;

    /// Before the first call the sequence is that of seed 0.
    static void InitState(int32_t seed);
    static State GetState();
    /// Restores a state taken with GetState(); asserts against the all-zero state.
    static void SetState(const State& state);

    /// The next raw 32-bit word of the sequence; every other draw is built on it.
    static uint32_t NextUInt();
    /// A float in [0, 1], both included: (word & 0x7FFFFF) / 8388607.
    static float Value();
    /// An int in [min, max), max excluded: min + word mod (max − min) in unsigned arithmetic,
    /// so any range of ints works. Gives min, and draws nothing, when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    /// A float in [min, max], both included: min + (max − min) × Value(). One draw.
    static float Range(float min, float max);
    /// A uniformly distributed unit vector: two draws, the height first, then the angle.
    static Vector3 OnUnitSphere();
};
} // namespace Platform
