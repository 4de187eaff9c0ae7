#pragma once
// Haptics on an SDL device: a game controller's rumble motors, else a haptic device's rumble
// (a phone's vibrator, a force-feedback stick). A light impact is a short weak pulse, a medium
// one a longer, stronger pulse. Without such a device it plays nothing.
// Uninstall it before dropping it (that closes the device).
#include "Platform/Haptics/HapticsBackend.h"

#include <cstdint>
#include <memory>
#include <string>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace Platform
{
class SdlHapticsBackend final : public HapticsBackend
{
public:
    /// One rumble: the strength of the low-frequency (heavy) and high-frequency (light) motors in
    /// [0, 1], and its length.
    struct Pulse
    {
        float lowMotor = 0.f;
        float highMotor = 0.f;
        uint32_t milliseconds = 0;
        /// SDL's motor value for a strength in [0, 1].
        static uint16_t MotorValue(float strength);
        /// The single strength of a one-motor rumble: the stronger motor.
        float Strength() const { return lowMotor > highMotor ? lowMotor : highMotor; }
    };
    /// What each kind of haptic plays.
    static Pulse PulseFor(HapticType type);

    /// Starts SDL's controller and haptic subsystems and takes the first device that can rumble;
    /// null (logged) when neither subsystem starts. A backend without a device plays nothing
    /// until Rescan finds one.
    static std::shared_ptr<SdlHapticsBackend> Open();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Play(HapticType type) override;

    bool HasDevice() const { return m_controller != nullptr || m_haptic != nullptr; }
    /// The device's name; "" without one.
    const std::string& DeviceName() const { return m_name; }
    /// Looks for a device again (after a controller or haptic device came or went).
    void Rescan();

private:
    SdlHapticsBackend() = default;
    void CloseDevice();
    bool OpenController();
    bool OpenHaptic();

    bool m_controllers = false; // the subsystems this backend started
    bool m_haptics = false;
    _SDL_GameController* m_controller = nullptr;
    _SDL_Haptic* m_haptic = nullptr;
    std::string m_name;
};
} // namespace Platform
