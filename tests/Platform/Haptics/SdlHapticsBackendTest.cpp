/*
 * Checks how haptic types become motor pulses and that these arrive at a game controller through
 * SDL. The first two tests need no device: they compare the pulse settings and the conversion from
 * a 0 to 1 strength to SDL's 16-bit motor value. The last attaches a virtual controller whose
 * rumble callback records the motor values, plays both types, then detaches it and expects
 * silence. It depends on order: the subsystem is started first, the controller attached before the
 * backend opens, and the backend rescanned after the detach.
 */
#include "Platform/Haptics/SdlHapticsBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Platform;

TEST(SdlHapticsBackend, LightIsAShortWeakPulseAndMediumAStrongerOne)
{
    using Pulse = SdlHapticsBackend::Pulse;
    const Pulse light = SdlHapticsBackend::PulseFor(HapticType::LightImpact);
    const Pulse medium = SdlHapticsBackend::PulseFor(HapticType::MediumImpact);
    for (const Pulse& p : {light, medium})
    {
        EXPECT_GT(p.Strength(), 0.f);
        EXPECT_LE(p.Strength(), 1.f);
        EXPECT_GE(p.lowMotor, 0.f);
        EXPECT_GE(p.highMotor, 0.f);
        // An impact, not a buzz: felt, yet over well before the next one (coins tick every 50 ms).
        EXPECT_GE(p.milliseconds, 20u);
        EXPECT_LE(p.milliseconds, 100u);
    }
    EXPECT_LT(light.Strength(), 0.5f) << "a light impact is weak";
    EXPECT_LT(light.lowMotor, medium.lowMotor);
    EXPECT_LT(light.highMotor, medium.highMotor);
    // Light stays below medium in both motors and in length, so the two remain distinct whichever
    // motor a player feels.
    EXPECT_LT(light.milliseconds, medium.milliseconds);
}

TEST(SdlHapticsBackend, MotorValuesCoverSdlsRangeAndClamp)
{
    struct Case
    {
        float strength;
        uint16_t value;
    };
    // Results round to nearest: 0.5 * 65535 = 32767.5 gives 32768, and 0.25 gives 16383.75, so
    // 16384. Out-of-range and NaN strengths need handling before the conversion, because casting
    // them to an integer type is undefined.
    const Case cases[] = {{0.f, 0},   {1.f, 65535},  {0.5f, 32768},
                          {-0.2f, 0}, {3.f, 65535},  {std::numeric_limits<float>::quiet_NaN(), 0},
                          {1e-6f, 0}, {0.25f, 16384}};
    for (const Case& c : cases)
        EXPECT_EQ(SdlHapticsBackend::Pulse::MotorValue(c.strength), c.value) << c.strength;
}

namespace
{
struct Rumbles
{
    std::vector<std::pair<uint16_t, uint16_t>> calls;
    // SDL calls this through a plain C function pointer, so it is static and uses SDL's calling
    // convention; the object comes back through the userdata pointer. Returning 0 reports success.
    static int SDLCALL Record(void* self, Uint16 low, Uint16 high)
    {
        static_cast<Rumbles*>(self)->calls.emplace_back(low, high);
        return 0;
    }
};
} // namespace

// A virtual game controller stands in for a real pad: what reaches its motors is what a pad gets.
TEST(SdlHapticsBackend, RumblesAControllerAndGoesQuietWhenItIsGone)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    if (SDL_NumJoysticks() > 0)
    {
        // The skip leaves the function at once, so the subsystem started above has to be released
        // first.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        GTEST_SKIP() << "a real controller is attached; the backend would take it first";
    }
    Rumbles rumbles;
    SDL_VirtualJoystickDesc desc;
    // Callbacks that are not set below stay null.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    // The recorder must stay alive while SDL can still call the rumble function.
    desc.userdata = &rumbles;
    desc.Rumble = &Rumbles::Record;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();

    {
        // The inner block ends this reference to the backend before the subsystem is shut down
        // below it.
        std::shared_ptr<SdlHapticsBackend> backend = SdlHapticsBackend::Open();
        ASSERT_NE(backend, nullptr);
        ASSERT_TRUE(backend->HasDevice());
        EXPECT_EQ(backend->DeviceName(), "Test pad");

        using Pulse = SdlHapticsBackend::Pulse;
        const Pulse light = SdlHapticsBackend::PulseFor(HapticType::LightImpact);
        const Pulse medium = SdlHapticsBackend::PulseFor(HapticType::MediumImpact);
        backend->Play(HapticType::LightImpact);
        backend->Play(HapticType::MediumImpact);
        // An assertion that stops the test, because the lines below index both entries.
        ASSERT_EQ(rumbles.calls.size(), 2u);
        EXPECT_EQ(rumbles.calls[0].first, Pulse::MotorValue(light.lowMotor));
        EXPECT_EQ(rumbles.calls[0].second, Pulse::MotorValue(light.highMotor));
        EXPECT_EQ(rumbles.calls[1].first, Pulse::MotorValue(medium.lowMotor));
        EXPECT_EQ(rumbles.calls[1].second, Pulse::MotorValue(medium.highMotor));

        ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
        // The detach alone is not relied on: the rescan is what makes the backend notice the loss
        // before the checks.
        backend->Rescan();
        EXPECT_FALSE(backend->HasDevice());
        EXPECT_EQ(backend->DeviceName(), "");
        // Counted after the detach and rescan, so anything those two sent is left out and only the
        // plays below could raise it.
        const size_t before = rumbles.calls.size();
        backend->Play(HapticType::MediumImpact);
        backend->Play(HapticType::LightImpact);
        EXPECT_EQ(rumbles.calls.size(), before);
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
