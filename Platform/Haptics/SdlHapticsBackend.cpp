/*
 * Plays haptics as rumble through SDL on one open device at a time. Open starts the subsystems and
 * calls Rescan, which closes the old device and tries game controllers before haptic devices. Play
 * turns the kind into a pulse and sends it to whichever device is open.
 */
#include "Platform/Haptics/SdlHapticsBackend.h"

#include "Platform/Core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Platform
{
uint16_t SdlHapticsBackend::Pulse::MotorValue(float strength)
{
    // NaN and infinities become 0, since clamping does not remove NaN. A strength of 0.5 gives
    // 32767.5, rounded to 32768.
    const float s = std::isfinite(strength) ? std::clamp(strength, 0.f, 1.f) : 0.f;
    return static_cast<uint16_t>(std::lround(s * 65535.f));
}

SdlHapticsBackend::Pulse SdlHapticsBackend::PulseFor(HapticType type)
{
    switch (type)
    {
    case HapticType::LightImpact:
        // A tick: mostly the small fast motor, briefly.
        return Pulse{0.1f, 0.35f, 40};
    case HapticType::MediumImpact:
        return Pulse{0.45f, 0.7f, 70};
    }
    // A value outside the enum gives a pulse of zero strength and length.
    return Pulse{};
}

std::shared_ptr<SdlHapticsBackend> SdlHapticsBackend::Open()
{
    std::shared_ptr<SdlHapticsBackend> backend(new SdlHapticsBackend());
    // Each result is kept, so the destructor quits only the subsystems that started here; one of
    // the two is enough to go on.
    backend->m_controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    backend->m_haptics = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!backend->m_controllers && !backend->m_haptics)
    {
        Log::Info(std::string("Haptics: no controller or haptic support, haptics stay off: ") +
                  SDL_GetError());
        return nullptr;
    }
    backend->Rescan();
    return backend;
}

SdlHapticsBackend::~SdlHapticsBackend()
{
    // The device must be closed while its subsystem is still running.
    CloseDevice();
    if (m_haptics)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (m_controllers)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHapticsBackend::CloseDevice()
{
    if (m_haptic)
        SDL_HapticClose(m_haptic);
    if (m_controller)
        SDL_GameControllerClose(m_controller);
    m_haptic = nullptr;
    m_controller = nullptr;
    m_name.clear();
}

bool SdlHapticsBackend::OpenController()
{
    if (!m_controllers)
        return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
    {
        if (!SDL_IsGameController(i))
            continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c)
            continue;
        // A controller without rumble is closed again and the search goes on.
        if (SDL_GameControllerHasRumble(c))
        {
            m_controller = c;
            const char* name = SDL_GameControllerName(c);
            m_name = name ? name : "game controller";
            return true;
        }
        SDL_GameControllerClose(c);
    }
    return false;
}

bool SdlHapticsBackend::OpenHaptic()
{
    if (!m_haptics)
        return false;
    for (int i = 0; i < SDL_NumHaptics(); ++i)
    {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h)
            continue;
        // SDL needs rumble initialised on the device before SDL_HapticRumblePlay can work.
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
        {
            m_haptic = h;
            const char* name = SDL_HapticName(i);
            m_name = name ? name : "haptic device";
            return true;
        }
        SDL_HapticClose(h);
    }
    return false;
}

void SdlHapticsBackend::Rescan()
{
    // Copied first because CloseDevice clears the name. Comparing names keeps the log quiet when
    // the same device is found again.
    const std::string previous = m_name;
    CloseDevice();
    const bool found = OpenController() || OpenHaptic();
    if (found && m_name != previous)
        Log::Info("Haptics: rumble on " + m_name);
    else if (!found && !previous.empty())
        Log::Info("Haptics: " + previous + " is gone, haptics stay off");
}

void SdlHapticsBackend::Play(HapticType type)
{
    const Pulse pulse = PulseFor(type);
    if (m_controller)
        SDL_GameControllerRumble(m_controller, Pulse::MotorValue(pulse.lowMotor),
                                 Pulse::MotorValue(pulse.highMotor), pulse.milliseconds);
    else if (m_haptic)
        SDL_HapticRumblePlay(m_haptic, pulse.Strength(), pulse.milliseconds);
}
} // namespace Platform
