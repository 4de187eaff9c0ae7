/*
 * Follows a one-shot from an AudioSource to the installed AudioBackend, where a NullAudioBackend
 * records the clip name and final volume instead of sounding. The fixture swaps that recorder in
 * before each of its tests and puts the previous backend back afterwards, because the installed
 * backend is shared by the whole program. The remaining tests use no source: they check the
 * swapping itself, the recorder's limited history and how a clip cleans its samples.
 */
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Platform;

namespace
{
// Members are built in the order they are declared, so the world exists before the game object
// that carries the source is created in it.
class AudioSourceTest : public ::testing::Test
{
protected:
    // Install hands back the backend it replaces, which is kept so that TearDown can restore it.
    void SetUp() override { m_previous = AudioBackend::Install(backend); }
    void TearDown() override { AudioBackend::Install(m_previous); }

    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    World world;
    AudioSource& source = GameObject::Create("Sound").AddComponent<AudioSource>();

    static std::shared_ptr<AudioClip> Clip(const char* name)
    {
        return std::make_shared<AudioClip>(name, 8000, std::vector<float>(80, 0.25f));
    }

private:
    std::shared_ptr<AudioBackend> m_previous;
};
} // namespace

TEST_F(AudioSourceTest, OneShotsOverlapAtSourceVolumeTimesScale)
{
    const auto shoot = Clip("shoot");
    const auto glass = Clip("glass");
    source.PlayOneShot(shoot);
    source.SetVolume(0.5f);
    source.PlayOneShot(glass, 0.8f);
    source.PlayOneShot(shoot, 0.2f);
    // The volume is fixed when a shot is played: the first keeps 1 although the source is turned
    // down afterwards. The others are 0.5 x 0.8 = 0.4 and 0.5 x 0.2 = 0.1.
    ASSERT_EQ(backend->Plays().size(), 3u);
    EXPECT_EQ(backend->Plays()[0].clipName, "shoot");
    EXPECT_FLOAT_EQ(backend->Plays()[0].volume, 1.f);
    EXPECT_EQ(backend->Plays()[1].clipName, "glass");
    EXPECT_FLOAT_EQ(backend->Plays()[1].volume, 0.4f);
    EXPECT_EQ(backend->Plays()[2].clipName, "shoot");
    EXPECT_FLOAT_EQ(backend->Plays()[2].volume, 0.1f);
}

TEST_F(AudioSourceTest, VolumeAndScaleAreKeptInRange)
{
    const struct
    {
        float volume;
        float scale;
        float expected;
    } cases[] = {
        {2.f, 1.f, 1.f},     // volume clamps to 1
        {-1.f, 1.f, 0.f},    // and to 0
        {1.f, -3.f, 0.f},    // a negative scale is silence
        {0.5f, 1.5f, 0.75f}, // a scale above 1 is allowed
        {std::numeric_limits<float>::quiet_NaN(), 1.f, 0.f},
        {1.f, std::numeric_limits<float>::infinity(), 0.f},
    };
    const auto clip = Clip("pop");
    for (const auto& c : cases)
    {
        // Forget the previous case's play, so that index 0 below is this one's.
        backend->Clear();
        source.SetVolume(c.volume);
        EXPECT_GE(source.Volume(), 0.f);
        EXPECT_LE(source.Volume(), 1.f);
        source.PlayOneShot(clip, c.scale);
        // A volume of 0 is still passed on as a play; only a missing clip or a silenced source
        // stops it earlier.
        ASSERT_EQ(backend->Plays().size(), 1u);
        EXPECT_FLOAT_EQ(backend->Plays()[0].volume, c.expected) << c.volume << " x " << c.scale;
    }
}

TEST_F(AudioSourceTest, MissingClipOrSilencedSourcePlaysNothing)
{
    Log::Capture log;
    source.PlayOneShot(nullptr);
    EXPECT_EQ(log.Count("without a clip"), 1u);

    source.SetEnabled(false);
    source.PlayOneShot(Clip("a"));
    source.SetEnabled(true);
    // The component is enabled again first, so the inactive object alone is what blocks the second
    // shot.
    source.GetGameObject().SetActive(false);
    source.PlayOneShot(Clip("b"));
    EXPECT_EQ(log.Count("disabled source"), 2u);
    EXPECT_EQ(backend->PlayCount(), 0u);

    source.GetGameObject().SetActive(true);
    source.PlayOneShot(Clip("c"));
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clipName, "c");
}

TEST(AudioBackendInstall, NullRestoresTheBuiltInBackend)
{
    auto mine = std::make_shared<NullAudioBackend>();
    const auto previous = AudioBackend::Install(mine);
    EXPECT_EQ(&AudioBackend::Current(), mine.get());
    const auto returned = AudioBackend::Install(nullptr);
    EXPECT_EQ(returned, mine);
    AudioBackend& builtIn = AudioBackend::Current();
    EXPECT_NE(&builtIn, mine.get());
    // Asking again gives the same built-in object, not a new one per call.
    EXPECT_EQ(&AudioBackend::Current(), &builtIn);
    // Leave the program as it was found, for the tests that run after this one.
    AudioBackend::Install(previous);
}

TEST(NullAudioBackend, KeepsTheMostRecentPlaysUpToItsCapacity)
{
    NullAudioBackend backend(3);
    for (int i = 0; i < 5; ++i)
        backend.Play(std::make_shared<AudioClip>("c" + std::to_string(i), 100, std::vector<float>{0.f}), 1.f);
    // The count covers plays that have dropped out of the history: five plays with room for three
    // keep c2 to c4.
    EXPECT_EQ(backend.PlayCount(), 5u);
    ASSERT_EQ(backend.Plays().size(), 3u);
    EXPECT_EQ(backend.Plays().front().clipName, "c2");
    EXPECT_EQ(backend.Plays().back().clipName, "c4");
    backend.Clear();
    EXPECT_EQ(backend.PlayCount(), 0u);
    EXPECT_TRUE(backend.Plays().empty());
}

TEST(AudioClip, DurationAndSampleSanitising)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    AudioClip clip("x", 1000, {0.5f, 2.f, -3.f, nan, inf, -0.25f});
    EXPECT_FLOAT_EQ(clip.Duration(), 0.006f);
    EXPECT_EQ(clip.SampleCount(), 6u);
    // Finite values beyond the range clamp to 1 or -1, while NaN and infinity become 0, so
    // infinity does not turn into full level.
    const std::vector<float> expected = {0.5f, 1.f, -1.f, 0.f, 0.f, -0.25f};
    EXPECT_EQ(clip.Samples(), expected);
    EXPECT_EQ(AudioClip("empty", 44100, {}).Duration(), 0.f);
}
