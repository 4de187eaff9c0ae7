// The device path end to end on SDL's "disk" audio driver, which plays to a file at the pace of a
// real device: what Play hands over must come out of the file, mixed, in the device's format.
#include "Platform/Audio/SdlAudioBackend.h"
#include "Support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace Platform;

namespace
{
// Sets an environment variable for the test's lifetime.
struct Env
{
    const char* name;
    Env(const char* n, const std::string& value) : name(n) { setenv(n, value.c_str(), 1); }
    ~Env() { unsetenv(name); }
};

bool WaitUntilSilent(const SdlAudioBackend& backend)
{
    // The driver plays in real time; a short clip ends in well under a second even on a slow machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (backend.ActiveVoices() > 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The first channel of every frame of the file, as floats.
std::vector<float> FirstChannel(const std::string& path, bool isFloat, int channels)
{
    const std::string bytes = TempDir::ReadText(path);
    const size_t sampleBytes = isFloat ? 4 : 2;
    std::vector<float> out;
    for (size_t at = 0; at + sampleBytes * channels <= bytes.size(); at += sampleBytes * channels)
    {
        if (isFloat)
        {
            float v;
            std::memcpy(&v, bytes.data() + at, 4);
            out.push_back(v);
        }
        else
        {
            int16_t v;
            std::memcpy(&v, bytes.data() + at, 2);
            out.push_back(static_cast<float>(v) / 32767.f);
        }
    }
    return out;
}
} // namespace

TEST(SdlAudioBackend, PlaysMixedClipsToTheDevice)
{
    const TempDir dir;
    const std::string path = dir.File("racer-disk-audio.raw");
    Env driver("SDL_AUDIODRIVER", "disk");
    Env file("SDL_DISKAUDIOFILE", path);

    bool isFloat = true;
    int channels = 0;
    {
        std::shared_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open();
        if (!backend)
            GTEST_SKIP() << "this SDL has no disk audio driver";
        EXPECT_EQ(backend->DriverName(), "disk");
        EXPECT_EQ(backend->SampleRate(), SdlAudioBackend::RequestedRate);
        channels = backend->Channels();
        isFloat = backend->IsFloat();
        ASSERT_TRUE(channels == 1 || channels == 2);

        // The long clip is heard at 0.25; the short one at 1.5, clamped to 1 alone or on top of it.
        auto longClip = std::make_shared<AudioClip>("long", SdlAudioBackend::RequestedRate,
                                                    std::vector<float>(2000, 0.5f));
        auto shortClip = std::make_shared<AudioClip>("short", SdlAudioBackend::RequestedRate,
                                                     std::vector<float>(500, 0.75f));
        std::weak_ptr<AudioClip> watch = longClip;
        backend->Play(longClip, 0.5f);
        backend->Play(shortClip, 2.f);
        longClip.reset();
        shortClip.reset();
        EXPECT_FALSE(watch.expired()) << "the device holds a clip while it plays";
        ASSERT_TRUE(WaitUntilSilent(*backend));
        // Ended voices are let go on the main side, at the next play.
        backend->Play(
            std::make_shared<AudioClip>("blip", SdlAudioBackend::RequestedRate, std::vector<float>(1, 0.f)),
            1.f);
        EXPECT_TRUE(watch.expired());
        ASSERT_TRUE(WaitUntilSilent(*backend));
    } // closing the device flushes the file

    const std::vector<float> heard = FirstChannel(path, isFloat, channels);
    size_t start = 0;
    while (start < heard.size() && heard[start] == 0.f)
        ++start;
    ASSERT_LT(start + 2000, heard.size()) << "nothing audible reached the device";
    const float tolerance = isFloat ? 0.f : 1.f / 16000.f;
    int quiet = 0, clamped = 0, audible = 0;
    for (size_t i = start; i < heard.size(); ++i)
    {
        if (heard[i] == 0.f)
            continue;
        ++audible;
        if (std::abs(heard[i] - 1.f) <= tolerance)
            ++clamped;
        else if (std::abs(heard[i] - 0.25f) <= tolerance)
            ++quiet;
        else
            ADD_FAILURE() << "frame " << i - start << " reads " << heard[i];
    }
    // The short clip starts in the same buffer as the long one or a later one; both play whole.
    EXPECT_EQ(clamped, 500);
    EXPECT_GE(quiet, 1500);
    EXPECT_LE(quiet, 2000);
    EXPECT_EQ(audible, quiet + clamped);
}
