#pragma once
// The desktop host: an SDL2 window with an OpenGL ES 3.0 context and the event pump (mouse and
// touch become Input's pointer events; quit, focus and background reach the World; F3 shows or
// hides the frame-time graph). Optionally
// saves a screenshot at a game time and stops. While the window is open the SDL audio device and
// a rumble device, when there are any, are the installed audio and haptics backends; otherwise
// the previous (null) backends stay installed.
#include "Platform/Core/Math.h"
#include "Platform/Host/Host.h"
#include "Platform/Input/PointerEvent.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace Platform
{
class Gles3Backend;
class AudioBackend;
class HapticsBackend;
class SdlAudioBackend;
class SdlHapticsBackend;

struct WindowHostSettings
{
    std::string title; // the application's name
    int width = 540;
    int height = 960;
    bool vsync = true;
    std::string screenshotPath; // empty: no screenshot
    double screenshotAt = 0.0;  // game seconds
    bool audio = true;          // open the audio device with the window
    bool haptics = true;        // look for a rumble device with the window
};

class WindowHost final : public Host
{
public:
    explicit WindowHost(WindowHostSettings settings);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Opens the window and its GL context, then the audio and rumble devices (when there are
    /// any); false (error logged) when there is no display or GL.
    bool Open();
    /// The audio device backend while it is installed; null without a device.
    SdlAudioBackend* Audio() const { return m_audio.get(); }
    /// The rumble backend while it is installed; null without a device.
    SdlHapticsBackend* HapticsDevice() const { return m_hapticsInstalled ? m_haptics.get() : nullptr; }

protected:
    /// Null (error logged) before Open.
    std::unique_ptr<RenderBackend> CreateBackend() override;
    /// Events, then the drawable's size to the backend and Input; false once the window closed.
    bool BeginFrame(World& world) override;
    /// Saves the screenshot when its time has come (ending the run), else shows the frame.
    bool EndFrame(World& world) override;
    /// Holds the target frame rate when vsync does not.
    void BetweenFrames(const World& world) override;

private:
    bool Pump(World& world);
    void OpenDevices();
    void CloseDevices();
    /// Installs the rumble backend while it has a device, and puts the previous one back otherwise.
    void SyncHaptics();
    void Pointer(int id, PointerPhase phase, Vector2 windowPoint, bool normalised);

    WindowHostSettings m_settings;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    Gles3Backend* m_backend = nullptr; // owned by the render system
    uint64_t m_frameStarted = 0;
    bool m_mouseDown = false;
    std::shared_ptr<SdlAudioBackend> m_audio;
    std::shared_ptr<AudioBackend> m_previousAudio;
    std::shared_ptr<SdlHapticsBackend> m_haptics;
    std::shared_ptr<HapticsBackend> m_previousHaptics;
    bool m_hapticsInstalled = false;
};
} // namespace Platform
