/*
 * Computes the game's sound effects sample by sample and offers them by name. Each generator fills
 * a SynthBuffer from oscillators, filtered noise and envelopes, and a table pairs it with its clip
 * name. Make renders a clip at once, while RegisterAll stores only the generator for later. Noise
 * generators start from fixed seeds inside each function, so a sound comes out the same however
 * often and in whatever order it is made. Where a generator both writes samples in a loop and
 * calls AddTone, the loop must come first, because it assigns samples and would wipe out tones
 * already there.
 */
#include "Assets/Content/SoundRecipes.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/SynthBuffer.h"
#include "Platform/Audio/SynthFilter.h"
#include "Platform/Audio/SynthNoise.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace GameContent
{
namespace
{
using Platform::SynthBuffer;
using Platform::SynthFilter;
using Platform::SynthNoise;

using Platform::Math::Pi;
// Samples per second as a float; dividing a frequency by it gives the cycles to advance per
// sample.
constexpr float Rate = static_cast<float>(SynthBuffer::SampleRate);

// Band-passed noise whose centre sweeps up and back down, swelling in the middle.
SynthBuffer Whoosh()
{
    SynthBuffer b(0.30f);
    SynthNoise noise(0x5eed01u);
    SynthFilter filter(0.7f);
    const float length = SynthBuffer::TimeOf(b.Count());
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float x = SynthBuffer::TimeOf(i) / length;
        // The centre rises from 400 Hz to 3000 Hz at x = 0.4, which is 0.12 s in, and is back at
        // 400 Hz at x = 0.8. The min holds it there; otherwise the sine would turn negative and
        // push the centre below 400 Hz.
        const float sweep = std::sin(Pi * std::min(1.f, x / 0.8f));
        filter.Run(noise.Next(), 400.f + 2600.f * sweep);
        // The power of 0.7 moves the loudest point forward to about x = 0.37, and squaring the
        // sine makes both ends fade gently.
        const float env = std::pow(std::sin(Pi * std::pow(x, 0.7f)), 2.f);
        b.samples[i] = filter.Band() * env;
    }
    return b;
}

// A sine dropping quickly in pitch, with a click of noise at the start.
SynthBuffer Pop()
{
    SynthBuffer b(0.15f);
    SynthNoise noise(0x5eed02u);
    float phase = 0.f;
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = SynthBuffer::TimeOf(i);
        // Starts at 900 Hz and settles towards 280 Hz; after 25 ms it is at about 508 Hz.
        const float frequency = 280.f + 620.f * std::exp(-t / 0.025f);
        // The phase is summed step by step because the pitch changes. Computing sin(2 * Pi *
        // frequency * t) directly would give the wrong pitch during the drop.
        phase += 2.f * Pi * frequency / Rate;
        // The noise fades linearly to nothing over the first 3 ms, and none is drawn after that.
        const float click = t < 0.003f ? 0.3f * noise.Next() * (1.f - t / 0.003f) : 0.f;
        b.samples[i] = SynthBuffer::Decay(t, 0.002f, 0.035f) * std::sin(phase) + click;
    }
    return b;
}

// Two bell tones a fifth apart, the higher one entering 80 ms later while the first still rings.
// The list gives the strength of each harmonic, starting with the fundamental.
SynthBuffer Chime()
{
    SynthBuffer b(0.50f);
    const float bell[] = {1.f, 0.3f, 0.12f};
    b.AddTone(0.f, 1046.5f, 0.6f, 0.12f, bell);
    b.AddTone(0.08f, 1568.f, 0.7f, 0.15f, bell);
    return b;
}

// A rising arpeggio of square-ish notes; the last one rings.
SynthBuffer Fanfare()
{
    SynthBuffer b(0.90f);
    // Zero for the even harmonics and roughly 1/3 and 1/5 for the odd ones: the start of a square
    // wave's series.
    const float brass[] = {1.f, 0.f, 0.33f, 0.f, 0.2f};
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int n = 0; n < 4; ++n)
        b.AddTone(0.12f * static_cast<float>(n), notes[n], 0.5f, n == 3 ? 0.25f : 0.09f, brass);
    return b;
}

// A bright noise crack followed by scattered high, inharmonic tinkles.
SynthBuffer Glass()
{
    SynthBuffer b(0.70f);
    SynthNoise noise(0x5eed03u);
    SynthFilter filter(0.5f);
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = SynthBuffer::TimeOf(i);
        filter.Run(noise.Next(), 3000.f);
        b.samples[i] = 0.8f * filter.High() * SynthBuffer::Decay(t, 0.001f, 0.045f);
    }
    const float pure[] = {1.f};
    // These draws continue the generator that made the crack, which used one value per sample, so
    // changing the buffer's length changes every tinkle. The latest start of 0.3 s leaves 0.4 s,
    // four times the longest decay, for a tinkle to die away.
    for (int k = 0; k < 14; ++k)
    {
        // Drawn one by one: the order of a call's arguments is up to the compiler.
        const float start = noise.Between(0.f, 0.3f);
        const float tau = noise.Between(0.02f, 0.1f);
        const float amplitude = noise.Between(0.15f, 0.35f);
        const float frequency = noise.Between(2500.f, 5500.f);
        b.AddTone(start, frequency, amplitude, tau, pure);
    }
    return b;
}

// A falling voiced sawtooth through two resonances near the formants of an open "ah".
SynthBuffer VoicedAh()
{
    SynthBuffer b(0.45f);
    SynthFilter first(0.25f);
    SynthFilter second(0.3f);
    const float length = SynthBuffer::TimeOf(b.Count());
    float phase = 0.f;
    for (size_t i = 0; i < b.Count(); ++i)
    {
        const float t = SynthBuffer::TimeOf(i);
        // Glides from 260 Hz down to 180 Hz over the whole sound, with a vibrato of 4 Hz either
        // way, six times a second.
        const float frequency = 260.f - 80.f * (t / length) + 4.f * std::sin(2.f * Pi * 6.f * t);
        phase += frequency / Rate;
        // Here the phase counts cycles, not radians. Keeping only its fraction gives a ramp from 0
        // to 1, which the next line stretches to a sawtooth from -1 to 1.
        phase -= std::floor(phase);
        const float saw = 2.f * phase - 1.f;
        first.Run(saw, 750.f);
        second.Run(saw, 1150.f);
        // Rises over the first 20 ms and falls over the last 120 ms, so the raw sawtooth neither
        // starts nor stops with a click.
        const float env = std::min(1.f, t / 0.02f) * std::min(1.f, (length - t) / 0.12f);
        b.samples[i] = (first.Band() + 0.6f * second.Band()) * env;
    }
    return b;
}

// A low, wavering creak of the lid, then a rising sparkle.
SynthBuffer Chest()
{
    SynthBuffer b(0.80f);
    SynthNoise noise(0x5eed04u);
    SynthFilter filter(0.4f);
    float phase = 0.f;
    // The creak ends at 0.4 s, the moment its envelope reaches zero; going further would make the
    // gain negative and the creak would swell again, inverted.
    for (size_t i = 0; i < b.Count() && SynthBuffer::TimeOf(i) < 0.4f; ++i)
    {
        const float t = SynthBuffer::TimeOf(i);
        const float frequency = 70.f + 25.f * std::sin(2.f * Pi * 3.f * t) + 6.f * noise.Next();
        phase += frequency / Rate;
        phase -= std::floor(phase);
        filter.Run(2.f * phase - 1.f, 900.f);
        const float env = std::min(1.f, t / 0.03f) * std::min(1.f, (0.4f - t) / 0.08f);
        b.samples[i] = 0.7f * filter.Low() * env;
    }
    // Five tones, each 1.19 times higher than the last, climb from 1200 Hz to about 2400 Hz. The
    // first enters at 0.32 s, under the fading creak, so there is no gap between the two parts.
    const float bell[] = {1.f, 0.25f};
    for (int n = 0; n < 5; ++n)
        b.AddTone(0.32f + 0.06f * static_cast<float>(n), 1200.f * std::pow(1.19f, static_cast<float>(n)),
                  0.35f, 0.09f, bell);
    return b;
}

// The classic two-tone coin: a short B then a ringing E, with odd harmonics.
SynthBuffer Coin()
{
    SynthBuffer b(0.30f);
    const float square[] = {1.f, 0.f, 0.33f, 0.f, 0.2f};
    // The short note is written by hand because it must stop at 0.07 s, with a 4 ms ramp to zero,
    // instead of ringing on. The second note starts at that same moment.
    for (size_t i = 0; i < b.Count() && SynthBuffer::TimeOf(i) < 0.07f; ++i)
    {
        const float t = SynthBuffer::TimeOf(i);
        float v = 0.f;
        for (int h = 0; h < 5; ++h)
            v += square[h] * std::sin(2.f * Pi * 987.77f * static_cast<float>(h + 1) * t);
        b.samples[i] = 0.5f * v * std::min(1.f, t / 0.002f) * std::min(1.f, (0.07f - t) / 0.004f);
    }
    b.AddTone(0.07f, 1318.5f, 0.5f, 0.08f, square);
    return b;
}

// A plain function pointer, so it can be copied into the deferred builder that RegisterAll makes.
struct Recipe
{
    const char* name;
    SynthBuffer (*make)();
};
// Names, Make and RegisterAll all read this table, so a new sound needs only a row here. Names
// must be unique, as Make stops at the first match.
const Recipe Recipes[] = {
    {"shoot", Whoosh}, {"target", Pop},          {"perfect", Chime},   {"finishLine", Fanfare},
    {"glass", Glass},  {"opponentAh", VoicedAh}, {"chestOpen", Chest}, {"coin", Coin},
};
} // namespace

const std::vector<std::string>& SoundRecipes::Names()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> out;
        for (const Recipe& r : Recipes)
            out.emplace_back(r.name);
        return out;
    }();
    return names;
}

// Renders the whole sound again on each call; nothing is cached here.
std::shared_ptr<Platform::AudioClip> SoundRecipes::Make(std::string_view name)
{
    for (const Recipe& r : Recipes)
        if (name == r.name)
            return r.make().ToClip(r.name);
    Platform::Log::Error("SoundRecipes: no clip named " + std::string(name));
    return nullptr;
}

// The lambda copies the function pointer instead of referring to the loop variable. A slash is
// added after the folder in every case, so the folder should be passed without one.
void SoundRecipes::RegisterAll(std::string_view folder)
{
    // Synthesised when first played: a headless run or a silent screen never pays for them.
    for (const Recipe& r : Recipes)
        Platform::AssetRegistry::Set<Platform::AudioClip>(
            std::string(folder) + "/" + r.name,
            Platform::AudioClip::OnFirstUse(r.name, Platform::SynthBuffer::SampleRate,
                                            [make = r.make] { return make().Finish(); }));
}
} // namespace GameContent
