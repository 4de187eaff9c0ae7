/*
 * Feeds the mixer short hand-written clips and compares the frames it returns with sums worked out
 * by hand. Clip builds the input, by default at the 8000 Hz the mixers run at, and Mix pulls
 * interleaved frames, each call going on where the last one stopped. A voice ends while mixing,
 * but its clip stays held until the playing side lets it go, so the order of Play, Mix and
 * ReleaseFinished matters in these tests.
 */
#include "Platform/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Platform;

namespace
{
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = 8000)
{
    return std::make_shared<AudioClip>("clip", rate, std::move(samples));
}

// Mixes `frames` frames and returns them (interleaved).
std::vector<float> Mix(AudioMixer& mixer, size_t frames)
{
    // The 123 lies far outside the clamped range, so a frame the mixer fails to write shows up as
    // a wrong value instead of passing for silence.
    std::vector<float> out(frames * static_cast<size_t>(mixer.Channels()), 123.f);
    mixer.Mix(out.data(), frames);
    return out;
}
} // namespace

TEST(AudioMixer, OneVoiceIsItsSamplesTimesVolumeOnEveryChannel)
{
    const float volumes[] = {0.f, 0.25f, 1.f, 2.f};
    for (int channels = 1; channels <= 2; ++channels)
        for (float volume : volumes)
        {
            AudioMixer mixer(8000, channels);
            mixer.Play(Clip({0.5f, -0.25f, 0.125f, -0.5f}), volume);
            const std::vector<float> out = Mix(mixer, 6);
            // The clip has four samples and six frames are mixed, so the last two must be silence.
            const float expected[] = {0.5f, -0.25f, 0.125f, -0.5f, 0.f, 0.f};
            for (size_t f = 0; f < 6; ++f)
                for (int c = 0; c < channels; ++c)
                    EXPECT_FLOAT_EQ(out[f * channels + c], std::fmin(1.f, expected[f] * volume))
                        << "frame " << f << " channel " << c << " volume " << volume;
        }
}

TEST(AudioMixer, OverlappingVoicesAddUpAndEachStartsAtItsOwnBeginning)
{
    AudioMixer mixer(8000, 1);
    mixer.Play(Clip({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}), 1.f);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.1f, 0.1f}));
    // The second clip starts where the next buffer starts, not where the first one is.
    mixer.Play(Clip({0.2f, 0.3f}), 0.5f);
    const std::vector<float> out = Mix(mixer, 6);
    // Two frames of the first clip are gone, so four remain. The second clip at half volume adds
    // 0.1 and 0.15: 0.1 + 0.1 = 0.2, then 0.1 + 0.15 = 0.25, then the first clip alone, then
    // silence.
    const float expected[] = {0.2f, 0.25f, 0.1f, 0.1f, 0.f, 0.f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
}

TEST(AudioMixer, ClipsPlayOnAcrossBuffersAndAreHeldUntilReleasedAfterTheirEnd)
{
    AudioMixer mixer(8000, 2);
    std::vector<float> samples(10);
    // Each sample differs from the others, so a frame repeated or skipped where two buffers meet
    // is noticed.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.05f * static_cast<float>(i + 1);
    auto clip = std::make_shared<const AudioClip>("ramp", 8000, samples);
    std::weak_ptr<const AudioClip> watch = clip;
    // The clip is moved in, leaving no strong reference in the test; otherwise the weak pointer
    // could not expire at the end.
    mixer.Play(std::move(clip), 1.f);
    EXPECT_FALSE(watch.expired()) << "a playing voice holds its clip";

    std::vector<float> heard;
    for (int buffer = 0; buffer < 4; ++buffer) // 3-frame buffers: the end falls inside the fourth
    {
        const std::vector<float> out = Mix(mixer, 3);
        for (size_t f = 0; f < 3; ++f)
        {
            EXPECT_FLOAT_EQ(out[2 * f], out[2 * f + 1]);
            heard.push_back(out[2 * f]);
        }
        EXPECT_EQ(mixer.ActiveVoices(), buffer < 3 ? 1u : 0u) << buffer;
    }
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_FLOAT_EQ(heard[i], i < samples.size() ? samples[i] : 0.f) << i;

    EXPECT_FALSE(watch.expired()) << "the mixing side never frees a clip";
    EXPECT_EQ(mixer.HeldVoices(), 1u);
    mixer.ReleaseFinished();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(mixer.HeldVoices(), 0u);
}

TEST(AudioMixer, SumIsClampedAndBadVolumesAreSilent)
{
    AudioMixer mixer(8000, 1);
    mixer.Play(Clip({0.8f, -0.8f, 0.3f}), 1.f);
    mixer.Play(Clip({0.8f, -0.8f, 0.3f}), 1.f);
    mixer.Play(Clip({1.f}), std::numeric_limits<float>::quiet_NaN());
    mixer.Play(Clip({1.f}), -3.f);
    // 0.8 + 0.8 = 1.6 clamps to 1, and the negative pair to -1. The two bad volumes would spoil
    // the first frame if they counted: NaN spreads through a sum, and -3 would pull 1.6 down to
    // -1.4.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{1.f, -1.f, 0.6f}));

    // A volume too loud for a float still clamps (an overflow is an infinity, never a NaN).
    mixer.Play(Clip({0.9f}), std::numeric_limits<float>::max());
    mixer.Play(Clip({0.9f}), std::numeric_limits<float>::max());
    mixer.Play(Clip({-0.9f}), std::numeric_limits<float>::max());
    // 0.9 times the largest float is still finite, but two such voices added in a row overflow to
    // infinity. Adding the finite negative voice leaves it infinite, and that clamps to 1.
    EXPECT_EQ(Mix(mixer, 1)[0], 1.f);
}

TEST(AudioMixer, AClipAtAnotherRateKeepsItsDuration)
{
    // 4000 Hz into 8000 Hz: twice as many frames, halfway values between samples.
    AudioMixer mixer(8000, 1);
    mixer.Play(Clip({0.f, 0.8f, 0.4f}, 4000), 1.f);
    const std::vector<float> up = Mix(mixer, 8);
    // Three samples last six frames at half a sample per frame. The last sample has no successor
    // to blend with, so it is held: frame 5 is 0.4 again.
    const float expectedUp[] = {0.f, 0.4f, 0.8f, 0.6f, 0.4f, 0.4f, 0.f, 0.f};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(up[i], expectedUp[i], 1e-6f) << i;

    // 16000 Hz into 8000 Hz: every other sample.
    mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 16000), 1.f);
    const std::vector<float> down = Mix(mixer, 4);
    const float expectedDown[] = {0.1f, 0.3f, 0.5f, 0.f};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(down[i], expectedDown[i], 1e-6f) << i;
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestMakesWay)
{
    AudioMixer mixer(8000, 1, 2);
    mixer.Play(Clip({0.1f, 0.1f}), 1.f);
    mixer.Play(Clip({0.2f, 0.2f}), 1.f);
    mixer.Play(Clip({0.4f, 0.4f}), 1.f);
    EXPECT_EQ(mixer.ActiveVoices(), 2u);
    const std::vector<float> out = Mix(mixer, 1);
    // 0.2 + 0.4 shows that the first clip gave way; losing the second would give 0.5, and refusing
    // the third 0.3.
    EXPECT_FLOAT_EQ(out[0], 0.6f);
    // Ended voices are released before counting, so they never push a playing one out.
    AudioMixer roomy(8000, 1, 2);
    roomy.Play(Clip({0.1f}), 1.f);
    roomy.Play(Clip({0.2f, 0.2f, 0.2f}), 1.f);
    // One frame ends the 0.1 clip, so the next Play finds a free voice and the 0.2 clip sounds on:
    // 0.2 + 0.4 = 0.6.
    Mix(roomy, 1);
    roomy.Play(Clip({0.4f, 0.4f}), 1.f);
    EXPECT_FLOAT_EQ(Mix(roomy, 1)[0], 0.6f);
}

TEST(AudioMixer, EmptyClipPlaysNothingAndSilenceIsWrittenOverOldContent)
{
    AudioMixer mixer(8000, 2);
    mixer.Play(Clip({}), 1.f);
    EXPECT_EQ(mixer.ActiveVoices(), 0u);
    EXPECT_EQ(Mix(mixer, 2), std::vector<float>(4, 0.f));
}

TEST(AudioMixer, SixteenBitConversionScalesAndClamps)
{
    const float in[] = {0.f, 1.f, -1.f, 0.5f, -0.5f, 2.f, -3.f, 1e-6f};
    // Both signs scale by 32767, so -1 gives -32767 and not -32768. 0.5 gives 16383.5, which is
    // rounded to 16384 and not cut off.
    const int16_t expected[] = {0, 32767, -32767, 16384, -16384, 32767, -32767, 0};
    int16_t out[8] = {};
    AudioMixer::ToS16(in, out, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(out[i], expected[i]) << in[i];
}
