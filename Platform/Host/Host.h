#pragma once
// What drives a World's frames. Attach() adds the systems a frame needs (Input, the UI event
// system, a render system drawing the scene with the canvases on top); Step() runs one frame.
// Nothing in a frame blocks or sleeps, so a platform's own main loop (a browser's frame
// callback) can call Step() one frame at a time; Run() is the loop for platforms that let the
// program own it. Each frame's work is timed (from the start of Step() to the picture shown,
// without the wait between frames) and can be drawn on top as a graph.
#include "Platform/Host/DynamicResolution.h"

#include <functional>
#include <memory>

namespace Platform
{
class FrameTimeOverlay;
class Input;
class RenderBackend;
class RenderSystem;
class World;

class Host
{
public:
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Adds to `world` the Input system (unless it has one), the UI event system after it
    /// (unless it has one) and, when the host draws, a render system drawing through this host's
    /// backend, the canvases and the frame-time graph on top. Input's screen size becomes the
    /// backend's.
    void Attach(World& world);

    /// One frame: the host's events, the World's frame, the after-frame callback, the picture.
    /// False once the run is over (the frame limit reached, the World quitting, or the host's own
    /// end such as a closed window): the World has then been told to quit, and ExitCode() says
    /// how it went. Calls after that do nothing and return false.
    bool Step(World& world);
    /// Steps until the run is over, pacing between frames when the host does; ExitCode(). A host
    /// whose platform owns the loop hands it the frames instead.
    virtual int Run(World& world);

    /// Ends the run after this many frames (negative, the default: no limit).
    void SetFrameLimit(long frames) { m_frameLimit = frames; }
    /// Runs after each frame of the World, before it is shown.
    void SetAfterFrame(std::function<void(World&)> afterFrame) { m_afterFrame = std::move(afterFrame); }
    /// Runs once each frame has been shown, with the seconds the frame's work took.
    void SetFrameShown(std::function<void(World&, double)> shown) { m_frameShown = std::move(shown); }
    /// Shows or hides the frame-time graph (no-op for a host that does not draw).
    void ToggleFrameTimeOverlay();
    /// The 3D scene's render scale: fixed (0 < scale <= 1; 1, the default, is full size) or, with
    /// 0, chosen after each frame from its measured work (DynamicResolution).
    void SetSceneScale(float scale);

    /// Frames run so far.
    long Frames() const { return m_frames; }
    bool Done() const { return m_done; }
    /// The process exit code of the run: 0 unless the host failed at its end.
    int ExitCode() const { return m_exitCode; }

protected:
    Host() = default;

    /// The backend the render system draws through (called once, by Attach); null for a host
    /// that draws nothing, which then gets no render system.
    virtual std::unique_ptr<RenderBackend> CreateBackend() = 0;
    /// The screen size of a host without a backend.
    virtual int ScreenWidth() const { return 540; }
    virtual int ScreenHeight() const { return 960; }
    /// Before the World's frame (events, sizes); false ends the run without that frame.
    virtual bool BeginFrame(World& world) = 0;
    /// After the World's frame (the picture); false ends the run, with the exit code set.
    virtual bool EndFrame(World& world) = 0;
    /// Between two frames of Run() only (holding a frame rate); never inside a frame.
    virtual void BetweenFrames(const World&) {}

    void SetExitCode(int code) { m_exitCode = code; }
    /// The World's Input system once attached.
    Input* AttachedInput() const { return m_input; }

private:
    bool Finish(World& world);

    Input* m_input = nullptr;                               // owned by the World
    FrameTimeOverlay* m_overlay = nullptr;                  // owned by the render system
    RenderSystem* m_render = nullptr;                       // owned by the World
    std::unique_ptr<DynamicResolution> m_dynamicResolution; // set while the scale is chosen
    float m_sceneScale = 1.f;
    std::function<void(World&)> m_afterFrame;
    std::function<void(World&, double)> m_frameShown;
    long m_frameLimit = -1;
    long m_frames = 0;
    bool m_done = false;
    int m_exitCode = 0;
};
} // namespace Platform
