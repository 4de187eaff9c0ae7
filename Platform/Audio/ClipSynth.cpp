/*
 * Synthesises short sound effects from tones, filtered noise and sawtooths. A table pairs each
 * name with a recipe; Make runs the matching recipe to fill a Buffer at whatever level comes out,
 * then Finish fades it, scales it and moves the samples into a clip. RegisterAll does this for the
 * whole table and stores the results in the AssetRegistry. Recipes share no state: noise starts
 * from a fixed seed and filters start at rest, so call order cannot change a sound.
 */
#include "Platform/Audio/ClipSynth.h"

#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform
{
namespace
{
constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(ClipSynth::SampleRate);
constexpr float Peak = 0.9f;

// Its own generator, so making clips never disturbs the game's seeded random sequence.
class Noise
{
public:
    // A xorshift state of zero would stay zero for good, so seed 0 becomes 1.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Next() // uniform in [-1, 1)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0 and 16777215 gives just
        // under 1.
        return static_cast<float>(m_state >> 8) / 8388608.f - 1.f;
    }
    float Between(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

private:
    uint32_t m_state;
};

// Chamberlin state-variable filter; stable for cut-offs well below a sixth of the sample rate.
class Filter
{
public:
    explicit Filter(float damping) : m_damping(damping) {}
    void Run(float input, float cutoff)
    {
        // Capping the cut-off at 6300 Hz keeps f below about 0.87. The update order matters: low
        // integrates the previous band value, high uses the new low, and band uses the new high.
        const float f = 2.f * std::sin(Pi * std::min(cutoff, Rate / 7.f) / Rate);
        m_low += f * m_band;
        m_high = input - m_low - m_damping * m_band;
        m_band += f * m_high;
    }
    float Low() const { return m_low; }
    float Band() const { return m_band; }
    float High() const { return m_high; }

private:
    float m_damping;
    float m_low = 0.f, m_band = 0.f, m_high = 0.f;
};

struct Buffer
{
    explicit Buffer(float seconds) : samples(static_cast<size_t>(std::lround(seconds * Rate)), 0.f) {}
    size_t Count() const { return samples.size(); }
    static float TimeOf(size_t i) { return static_cast<float>(i) / Rate; }
    std::vector<float> samples;
};

// Both halves meet at 1 when t equals attack; tau seconds later the level is about 0.37.
float Decay(float t, float attack, float tau)
{
    if (t < 0.f)
        return 0.f;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

// A decaying tone with a few harmonics, added from `start` seconds on.
void AddTone(Buffer& b, float start, float frequency, float amplitude, float tau, const float* harmonics,
             int harmonicCount)
{
    const size_t first = static_cast<size_t>(std::max(0.f, start) * Rate);
    for (size_t i = first; i < b.Count(); ++i)
    {
        const float t = Buffer::TimeOf(i) - start;
        const float env = Decay(t, 0.004f, tau);
        // The level is also near zero as the attack begins, so the time test keeps the loop from
        // stopping at once. With tau 0.02 the tone ends about 0.19 s after its start.
        if (env < 1e-4f && t > 0.01f)
            break;
        float v = 0.f;
        for (int h = 0; h < harmonicCount; ++h)
            v += harmonics[h] * std::sin(2.f * Pi * frequency * static_cast<float>(h + 1) * t);
        b.samples[i] += amplitude * env * v;
    }
}

// Peak to 0.9, then short fades so no clip clicks at its ends.
std::shared_ptr<AudioClip> Finish(std::string name, Buffer& b)
{
    auto& s = b.samples;
    // Limiting each fade to a quarter of the clip keeps the two from overlapping. At full length
    // they take 88 and 441 samples, and the outermost samples become zero.
    const size_t fadeIn = std::min(s.size() / 4, static_cast<size_t>(0.002f * Rate));
    const size_t fadeOut = std::min(s.size() / 4, static_cast<size_t>(0.010f * Rate));
    for (size_t i = 0; i < fadeIn; ++i)
        s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // Measured after the fades, so the loudest sample that remains is the one brought to 0.9. An
    // all-zero buffer is skipped, as it would divide by zero.
    float peak = 0.f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    if (peak > 0.f)
        for (float& v : s)
            v *= Peak / peak;
    return std::make_shared<AudioClip>(std::move(name), ClipSynth::SampleRate, std::move(s));
}

// Band-passed noise whose centre sweeps up and back down, swelling in the middle.
Buffer Whoosh()
{
    Buffer b(0.30f);
    Noise noise(0x5eed01u);
    Filter filter(0.7f);
    const float length = Buffer::TimeOf(b.Count());
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float x = Buffer::TimeOf(i) / length;
        // The centre climbs from 400 Hz to 3000 Hz at x = 0.4 and is back at 400 Hz by x = 0.8,
        // where the min holds it to the end.
        const float sweep = std::sin(Pi * std::min(1.f, x / 0.8f));
        filter.Run(noise.Next(), 400.f + 2600.f * sweep);
        const float env = std::pow(std::sin(Pi * std::pow(x, 0.7f)), 2.f);
        b.samples[i] = filter.Band() * env;
    }
    return b;
}

// A sine dropping quickly in pitch, with a click of noise at the start.
Buffer Pop()
{
    Buffer b(0.15f);
    Noise noise(0x5eed02u);
    float phase = 0.f;
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = Buffer::TimeOf(i);
        const float frequency = 280.f + 620.f * std::exp(-t / 0.025f);
        // Summing the phase step by step keeps the wave continuous while the pitch falls from 900
        // Hz towards 280 Hz.
        phase += 2.f * Pi * frequency / Rate;
        const float click = t < 0.003f ? 0.3f * noise.Next() * (1.f - t / 0.003f) : 0.f;
        b.samples[i] = Decay(t, 0.002f, 0.035f) * std::sin(phase) + click;
    }
    return b;
}

// Two bell-like tones a fifth apart, the second starting 80 ms in while the first still rings.
// Amplitudes only set the balance, since Finish rescales the sum.
Buffer Chime()
{
    Buffer b(0.50f);
    const float bell[] = {1.f, 0.3f, 0.12f};
    AddTone(b, 0.f, 1046.5f, 0.6f, 0.12f, bell, 3);
    AddTone(b, 0.08f, 1568.f, 0.7f, 0.15f, bell, 3);
    return b;
}

// A rising arpeggio of square-ish notes; the last one rings.
Buffer Fanfare()
{
    Buffer b(0.90f);
    const float brass[] = {1.f, 0.f, 0.33f, 0.f, 0.2f};
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int n = 0; n < 4; ++n)
        AddTone(b, 0.12f * static_cast<float>(n), notes[n], 0.5f, n == 3 ? 0.25f : 0.09f, brass, 5);
    return b;
}

// A bright noise crack followed by scattered high, inharmonic tinkles.
Buffer Glass()
{
    Buffer b(0.70f);
    Noise noise(0x5eed03u);
    Filter filter(0.5f);
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = Buffer::TimeOf(i);
        filter.Run(noise.Next(), 3000.f);
        b.samples[i] = 0.8f * filter.High() * Decay(t, 0.001f, 0.045f);
    }
    const float pure[] = {1.f};
    // The tinkles go on with the generator the crack has used once per sample, so changing the
    // clip's length changes them too.
    for (int k = 0; k < 14; ++k)
    {
        const float start = noise.Between(0.f, 0.3f);
        AddTone(b, start, noise.Between(2500.f, 5500.f), noise.Between(0.15f, 0.35f),
                noise.Between(0.02f, 0.1f), pure, 1);
    }
    return b;
}

// A falling voiced sawtooth through two resonances near the formants of an open "ah".
Buffer VoicedAh()
{
    Buffer b(0.45f);
    Filter first(0.25f);
    Filter second(0.3f);
    const float length = Buffer::TimeOf(b.Count());
    float phase = 0.f;
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = Buffer::TimeOf(i);
        const float frequency = 260.f - 80.f * (t / length) + 4.f * std::sin(2.f * Pi * 6.f * t);
        phase += frequency / Rate;
        // Phase counts cycles and is wrapped into [0, 1), which makes the sawtooth run from -1 up
        // to 1.
        phase -= std::floor(phase);
        const float saw = 2.f * phase - 1.f;
        first.Run(saw, 750.f);
        second.Run(saw, 1150.f);
        const float env = std::min(1.f, t / 0.02f) * std::min(1.f, (length - t) / 0.12f);
        b.samples[i] = (first.Band() + 0.6f * second.Band()) * env;
    }
    return b;
}

// A low, wavering creak of the lid, then a rising sparkle.
Buffer Chest()
{
    Buffer b(0.80f);
    Noise noise(0x5eed04u);
    Filter filter(0.4f);
    float phase = 0.f;
    // The creak starts fading at 0.32 s, just as the first sparkle note enters, and its envelope
    // reaches zero at 0.4 s, where the loop ends.
    for (size_t i = 0; i < b.Count() && Buffer::TimeOf(i) < 0.4f; ++i)
    {
        const float t = Buffer::TimeOf(i);
        const float frequency = 70.f + 25.f * std::sin(2.f * Pi * 3.f * t) + 6.f * noise.Next();
        phase += frequency / Rate;
        phase -= std::floor(phase);
        filter.Run(2.f * phase - 1.f, 900.f);
        const float env = std::min(1.f, t / 0.03f) * std::min(1.f, (0.4f - t) / 0.08f);
        b.samples[i] = 0.7f * filter.Low() * env;
    }
    const float bell[] = {1.f, 0.25f};
    for (int n = 0; n < 5; ++n)
        AddTone(b, 0.32f + 0.06f * static_cast<float>(n), 1200.f * std::pow(1.19f, static_cast<float>(n)),
                0.35f, 0.09f, bell, 2);
    return b;
}

// The classic two-tone coin: a short B then a ringing E, with odd harmonics.
Buffer Coin()
{
    Buffer b(0.30f);
    const float square[] = {1.f, 0.f, 0.33f, 0.f, 0.2f};
    // The first note holds its level instead of decaying; its last 4 ms fade out so the second can
    // take over at 0.07 s without a jump.
    for (size_t i = 0; i < b.Count() && Buffer::TimeOf(i) < 0.07f; ++i)
    {
        const float t = Buffer::TimeOf(i);
        float v = 0.f;
        for (int h = 0; h < 5; ++h)
            v += square[h] * std::sin(2.f * Pi * 987.77f * static_cast<float>(h + 1) * t);
        b.samples[i] = 0.5f * v * std::min(1.f, t / 0.002f) * std::min(1.f, (0.07f - t) / 0.004f);
    }
    AddTone(b, 0.07f, 1318.5f, 0.5f, 0.08f, square, 5);
    return b;
}

struct Recipe
{
    const char* name;
    Buffer (*make)();
};
// The single list behind ClipNames, Make and RegisterAll, so a row added here reaches all three.
const Recipe Recipes[] = {
    {"shoot", Whoosh}, {"target", Pop},          {"perfect", Chime},   {"finishLine", Fanfare},
    {"glass", Glass},  {"opponentAh", VoicedAh}, {"chestOpen", Chest}, {"coin", Coin},
};
} // namespace

// Built on the first call and kept for the program's life, so the reference stays valid; the order
// follows the table.
const std::vector<std::string>& ClipSynth::ClipNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> out;
        for (const Recipe& r : Recipes)
            out.emplace_back(r.name);
        return out;
    }();
    return names;
}

std::shared_ptr<AudioClip> ClipSynth::Make(std::string_view name)
{
    for (const Recipe& r : Recipes)
        if (name == r.name)
        {
            Buffer b = r.make();
            return Finish(r.name, b);
        }
    Log::Error("ClipSynth: no clip named " + std::string(name));
    return nullptr;
}

// A name already registered in that folder is replaced; holders of the earlier clip keep theirs.
void ClipSynth::RegisterAll(std::string_view folder)
{
    for (const Recipe& r : Recipes)
        AssetRegistry::Set<AudioClip>(std::string(folder) + "/" + r.name, Make(r.name));
}
} // namespace Platform
