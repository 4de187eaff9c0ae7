/*
 * Runs the engine in an SDL window. Open creates the window, the context and the devices in that
 * order; CreateBackend then hands out a renderer and keeps a raw pointer to it, without which
 * BeginFrame refuses to start. Each frame, Pump passes SDL's events to the world and Input, the
 * drawable's size is read again, and EndFrame swaps or takes the screenshot. BeginFrame's time
 * stamp is what BetweenFrames measures its wait from.
 */
#include "Platform/Host/WindowHost.h"

#include "Platform/Audio/SdlAudioBackend.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Haptics/SdlHapticsBackend.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Gles3Backend.h"
#include "Platform/Render/Screenshot.h"

#include <SDL.h>

namespace Platform
{
WindowHost::WindowHost(WindowHostSettings settings) : m_settings(std::move(settings)) {}

WindowHost::~WindowHost()
{
    // Devices go while SDL is still running, before SDL_Quit below can take it away from them.
    CloseDevices();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_window || m_context)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Also shuts down what SDL started on the side (its D-Bus connection).
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

bool WindowHost::Open()
{
    // No forced EGL: on X11, SDL asks GLX for the OpenGL ES context and takes EGL only when GLX
    // has none. Mesa's software GLX hands each frame to the X server through shared memory, where
    // its EGL sends the pixels down the socket (over 4 ms a frame at 1080x1920).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error(std::string("WindowHost: no video: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    m_window = SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_settings.width, m_settings.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window)
    {
        Log::Error(std::string("WindowHost: cannot open the window: ") + SDL_GetError());
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
    {
        Log::Error(std::string("WindowHost: no OpenGL ES 3.0 context: ") + SDL_GetError());
        return false;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one. When
    // vsync is refused, swaps do not wait and the pacing is left to BetweenFrames.
    if (m_settings.vsync && SDL_GL_SetSwapInterval(1) != 0)
        SDL_GL_SetSwapInterval(0);
    if (!m_settings.vsync)
        SDL_GL_SetSwapInterval(0);
    OpenDevices();
    return true;
}

void WindowHost::OpenDevices()
{
    if (m_settings.audio && !m_audio)
    {
        m_audio = SdlAudioBackend::Open();
        // Install gives back the backend it replaces, kept here for CloseDevices to restore.
        if (m_audio)
            m_previousAudio = AudioBackend::Install(m_audio);
    }
    if (m_settings.haptics && !m_haptics)
    {
        // Kept even while it has no device, so that Pump can rescan it when a controller is
        // plugged in.
        m_haptics = SdlHapticsBackend::Open();
        SyncHaptics();
    }
}

void WindowHost::SyncHaptics()
{
    // Only a change has an effect: the backend goes in when HasDevice turns true, repeated calls
    // leave it alone, and it comes out when HasDevice turns false.
    const bool wanted = m_haptics && m_haptics->HasDevice();
    if (wanted && !m_hapticsInstalled)
        m_previousHaptics = HapticsBackend::Install(m_haptics);
    else if (!wanted && m_hapticsInstalled)
    {
        // Only when still ours: whoever installed another backend since keeps it.
        if (&HapticsBackend::Current() == m_haptics.get())
            HapticsBackend::Install(std::move(m_previousHaptics));
        m_previousHaptics.reset();
    }
    m_hapticsInstalled = wanted;
}

void WindowHost::CloseDevices()
{
    // Uninstalled first, so nothing plays on a device that is closing.
    if (m_audio)
    {
        if (&AudioBackend::Current() == m_audio.get())
            AudioBackend::Install(std::move(m_previousAudio));
        m_previousAudio.reset();
        m_audio.reset();
    }
    if (m_haptics)
    {
        if (m_hapticsInstalled && &HapticsBackend::Current() == m_haptics.get())
            HapticsBackend::Install(std::move(m_previousHaptics));
        m_previousHaptics.reset();
        // Left true, this would make a later SyncHaptics see no change and skip the install.
        m_hapticsInstalled = false;
        m_haptics.reset();
    }
}

std::unique_ptr<RenderBackend> WindowHost::CreateBackend()
{
    PLATFORM_ASSERT(m_window, nullptr);
    auto backend = std::make_unique<Gles3Backend>();
    m_backend = backend.get();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    m_backend->SetSize(w, h);
    return backend;
}

// Scales window units or 0..1 finger coordinates to drawable pixels, then flips y, which SDL
// counts downwards. With a 540x960 window and a 1080x1920 drawable, a mouse at (135, 240) becomes
// (270, 480) and then (270, 1440).
void WindowHost::Pointer(int id, PointerPhase phase, Vector2 p, bool normalised)
{
    int w = 0, h = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    SDL_GetWindowSize(m_window, &ww, &wh);
    // Screen points are drawable pixels from the bottom-left corner.
    const Vector2 size(static_cast<float>(w), static_cast<float>(h));
    Vector2 px =
        normalised
            ? p * size
            : p * size / Vector2(static_cast<float>(ww > 0 ? ww : 1), static_cast<float>(wh > 0 ? wh : 1));
    px.y = size.y - px.y;
    AttachedInput()->Inject({id, phase, px});
}

bool WindowHost::Pump(World& world)
{
    SDL_Event e;
    bool running = true;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            // Does not return at once: the rest of the queue is still delivered before Pump
            // reports the end.
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.ApplicationPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.ApplicationPause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                world.ApplicationFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            {
                // The release may happen while another window has the focus and never arrive here,
                // which would leave the finger held.
                AttachedInput()->ReleaseAll();
                // Otherwise later motion would still count as a drag of a finger already released.
                m_mouseDown = false;
                world.ApplicationFocus(false);
            }
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                world.ApplicationPause(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                world.ApplicationPause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, since the finger events
            // below already report them.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            {
                m_mouseDown = true;
                Pointer(0, PointerPhase::Down,
                        Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), false);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering and sends nothing.
            if (m_mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(0, PointerPhase::Move,
                        Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), false);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here; after a focus loss ReleaseAll has
            // already queued it.
            if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown && e.button.which != SDL_TOUCH_MOUSEID)
            {
                m_mouseDown = false;
                Pointer(0, PointerPhase::Up,
                        Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), false);
            }
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding F3 toggles once.
            if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat)
                ToggleFrameTimeOverlay();
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            if (m_haptics)
            {
                m_haptics->Rescan();
                SyncHaptics();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // Finger ids after the mouse's 0.
            const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            Pointer(id, phase, Vector2(e.tfinger.x, e.tfinger.y), true);
            break;
        }
        default:
            break;
        }
    }
    return running;
}

bool WindowHost::BeginFrame(World& world)
{
    // Taken before the events are pumped, so that handling them counts towards the frame's time.
    m_frameStarted = SDL_GetPerformanceCounter();
    if (!m_backend || !Pump(world))
        return false;
    // Read after the pump, so a resize handled there already applies to this frame.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    m_backend->SetSize(w, h);
    // Input refuses sizes below 1 with a warning, so an empty drawable is passed as 1.
    AttachedInput()->SetScreenSize(w > 0 ? w : 1, h > 0 ? h : 1);
    return true;
}

bool WindowHost::EndFrame(World& world)
{
    // Half a frame of tolerance picks the frame nearest to the requested time. For 1.0 s with
    // steps of 0.02 s, a frame at 0.995 is taken (0.995 + 0.01 passes 1.0) instead of the one at
    // 1.015.
    const TimeState& time = world.GetTime();
    // The first frame only builds the first scene: the earliest picture is the second frame's.
    if (!m_settings.screenshotPath.empty() && time.frameCount >= 2 &&
        time.time + 0.5 * time.deltaTime >= m_settings.screenshotAt)
    {
        Picture picture;
        // Read before any swap, because the back buffer's content is undefined after one. A failed
        // read skips the save.
        const bool ok =
            m_backend->ReadPixels(picture) && Screenshot::SavePng(picture, m_settings.screenshotPath);
        SetExitCode(ok ? 0 : 1);
        return false;
    }
    SDL_GL_SwapWindow(m_window);
    return true;
}

void WindowHost::BetweenFrames(const World& world)
{
    // A target of zero or less means no limit, and a screenshot run goes as fast as it can.
    const int target = world.GetTime().targetFrameRate;
    if (target <= 0 || !m_settings.screenshotPath.empty())
        return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_frameStarted) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    // At a target of 60 with 10 ms spent, 6.67 ms remain and SDL_Delay gets 6. When a vsync swap
    // has already used up the frame, the rest is near zero or negative and nothing is delayed.
    const double wait = 1.0 / target - spent;
    if (wait > 0.001)
        SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
}
} // namespace Platform
