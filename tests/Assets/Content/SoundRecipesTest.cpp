/*
 * Checks the game's synthesised sound clips by measuring their samples, with no playback. Each
 * recipe is made by name and tested for length, level and quiet ends, then made again to show that
 * it repeats exactly and differs from the others. The last tests cover an unknown name and
 * registration under a folder in the shared asset registry.
 */
#include "Assets/Content/SoundRecipes.h"
#include "Platform/Audio/SynthBuffer.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Platform;
using GameContent::SoundRecipes;

namespace
{
// Root mean square, the average level of the clip: a constant 0.5 gives 0.5. It needs at least one
// sample, since an empty vector would divide zero by zero.
float Rms(const std::vector<float>& s)
{
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Sign changes per second: a rough measure of how high the sound sits.
float ZeroCrossingRate(const AudioClip& clip)
{
    // Zero counts as positive, so -0.1, 0, 0.1 is one crossing, not two. A pure tone crosses twice
    // per cycle, so 440 Hz gives about 880.
    const auto& s = clip.Samples();
    size_t crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0.f) != (s[i] < 0.f))
            ++crossings;
    return static_cast<float>(crossings) / clip.Duration();
}
} // namespace

TEST(SoundRecipes, EveryClipIsShortAudibleBoundedAndClickFree)
{
    const std::vector<std::string> expected = {"shoot", "target",     "perfect",   "finishLine",
                                               "glass", "opponentAh", "chestOpen", "coin"};
    ASSERT_EQ(SoundRecipes::Names(), expected);
    for (const std::string& name : SoundRecipes::Names())
    {
        const auto clip = SoundRecipes::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), SynthBuffer::SampleRate);
        EXPECT_GE(clip->Duration(), 0.1f) << name;
        EXPECT_LE(clip->Duration(), 1.f) << name;
        const auto& s = clip->Samples();
        float peak = 0.f;
        for (float v : s)
        {
            // Checked before the peak is updated, because std::max(peak, NaN) returns peak and
            // would hide the bad sample.
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_NEAR(peak, 0.9f, 1e-4f) << name;
        EXPECT_GT(Rms(s), 0.05f) << name << " is nearly silent";
        EXPECT_LT(std::fabs(s.front()), 0.01f) << name << " starts with a click";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << name << " ends with a click";
        // Sound must fill most of the clip, not a blip followed by silence.
        const size_t lastAudible = static_cast<size_t>(std::distance(
            std::find_if(s.rbegin(), s.rend(), [](float v) { return std::fabs(v) > 0.01f; }), s.rend()));
        // The distance from the last loud sample to rend is its index plus one, or 0 when none is
        // loud. With 10 samples and the last loud one at index 3 it is 4, which passes against 10
        // / 3 = 3.
        EXPECT_GT(lastAudible, s.size() / 3) << name;
    }
}

TEST(SoundRecipes, ClipsAreDeterministicAndDistinct)
{
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    for (const std::string& name : SoundRecipes::Names())
    {
        clips[name] = SoundRecipes::Make(name);
        // Samples are compared for exact equality, so any noise in a recipe has to come out the
        // same on each call.
        EXPECT_EQ(SoundRecipes::Make(name)->Samples(), clips[name]->Samples()) << name;
    }
    // The a < b test visits each pair once and skips comparing a clip with itself.
    for (const auto& [a, clipA] : clips)
        for (const auto& [b, clipB] : clips)
            if (a < b)
            {
                // Different content, not just a copy stretched or cut to another length.
                const size_t n = std::min(clipA->SampleCount(), clipB->SampleCount());
                // Averaged over the shorter clip's length, so the limit of 0.01 means the same for
                // short and long pairs.
                double difference = 0.0;
                for (size_t i = 0; i < n; ++i)
                    difference += std::fabs(clipA->Samples()[i] - clipB->Samples()[i]);
                EXPECT_GT(difference / static_cast<double>(n), 0.01) << a << " and " << b;
            }
    // Breaking glass sits far above the low pop of a target and the creak of the chest lid.
    EXPECT_GT(ZeroCrossingRate(*clips["glass"]), 3.f * ZeroCrossingRate(*clips["target"]));
    EXPECT_GT(ZeroCrossingRate(*clips["glass"]), 3.f * ZeroCrossingRate(*clips["chestOpen"]));
}

TEST(SoundRecipes, UnknownNameIsLoggedAndNone)
{
    // The capture has to exist before Make is called to catch its message.
    Log::Capture log;
    EXPECT_EQ(SoundRecipes::Make("trumpet"), nullptr);
    EXPECT_TRUE(log.Contains("trumpet"));
}

TEST(SoundRecipes, RegistersEveryClipByName)
{
    SoundRecipes::RegisterAll("TestAudio");
    for (const std::string& name : SoundRecipes::Names())
    {
        const auto clip = AssetRegistry::Get<AudioClip>("TestAudio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
    }
    // The count shows that nothing beyond the named clips was registered; a folder used only here
    // keeps other assets out of it.
    EXPECT_EQ(AssetRegistry::GetAll<AudioClip>("TestAudio").size(), SoundRecipes::Names().size());
    for (const std::string& name : SoundRecipes::Names())
        AssetRegistry::Remove("TestAudio/" + name);
}
