#pragma once
// The desktop host: an SDL2 window with an OpenGL ES 3.0 context, the event pump (mouse and
// touch become UI pointer events; quit, focus and background reach the World) and the frame
// loop. Optionally saves a screenshot at a game time and stops. While the window is open the
// SDL audio device and a rumble device, when there are any, are the installed audio and haptics
// backends; otherwise the previous (null) backends stay installed.
#include "Platform/UI/EventSystem.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace Platform
{
class World;
class Gles3Backend;
class AudioBackend;
class HapticsBackend;
class SdlAudioBackend;
class SdlHapticsBackend;

struct WindowHostSettings
{
    std::string title = "Racer";
    int width = 540;
    int height = 960;
    bool vsync = true;
    long frames = -1;           // stop after this many frames (negative: until closed)
    std::string screenshotPath; // empty: no screenshot
    double screenshotAt = 0.0;  // game seconds
    bool audio = true;          // open the audio device with the window
    bool haptics = true;        // look for a rumble device with the window
};

class WindowHost
{
public:
    explicit WindowHost(WindowHostSettings settings);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Opens the window and its GL context, then the audio and rumble devices (when there are
    /// any); false (error logged) when there is no display or GL.
    bool Open();
    /// The audio device backend while it is installed; null without a device.
    SdlAudioBackend* Audio() const { return m_audio.get(); }
    /// The rumble backend while it is installed; null without a device.
    SdlHapticsBackend* HapticsDevice() const { return m_hapticsInstalled ? m_haptics.get() : nullptr; }
    /// Adds to `world` the Input system (unless it has one), the UI event system after it, and a
    /// render system drawing into the window. Pointer events go to the Input system.
    void Attach(World& world);
    /// Every pointer event, also handed to whoever else wants to see it (tests, recording).
    void SetPointerListener(std::function<void(const EventSystem::PointerEvent&)> listener)
    {
        m_listener = std::move(listener);
    }
    /// Runs frames until the window closes, the frame count is reached or the screenshot is
    /// saved; `afterFrame` runs after each frame. Returns the process exit code.
    int Run(World& world, const std::function<void(World&)>& afterFrame = {});

    /// One frame: events, the World's frame, the swap. False once the window was closed.
    bool Step(World& world);

private:
    bool Pump(World& world);
    void OpenDevices();
    void CloseDevices();
    /// Installs the rumble backend while it has a device, and puts the previous one back otherwise.
    void SyncHaptics();
    void Pointer(int id, EventSystem::Phase phase, Vector2 windowPoint, bool normalised);

    WindowHostSettings m_settings;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    Gles3Backend* m_backend = nullptr; // owned by the render system
    class Input* m_input = nullptr;    // owned by the World
    std::function<void(const EventSystem::PointerEvent&)> m_listener;
    bool m_mouseDown = false;
    std::shared_ptr<SdlAudioBackend> m_audio;
    std::shared_ptr<AudioBackend> m_previousAudio;
    std::shared_ptr<SdlHapticsBackend> m_haptics;
    std::shared_ptr<HapticsBackend> m_previousHaptics;
    bool m_hapticsInstalled = false;
};
} // namespace Platform
