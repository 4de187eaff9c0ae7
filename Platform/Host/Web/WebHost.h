#pragma once
// The browser host: a WebGL2 context on the page's canvas, the browser's touch and mouse events
// as Input's pointer events, page visibility and focus to the World. The browser owns the loop:
// Run() hands Step() to its frame callback and never returns. The canvas's drawing buffer
// follows the size the page lays it out at, times the device pixel ratio up to a cap. Browsers
// keep sound off until a gesture, so the audio device opens on the first touch or click.
#include "Platform/Core/Math.h"
#include "Platform/Host/Host.h"
#include "Platform/Input/PointerEvent.h"

#include <emscripten/html5.h>
#include <memory>
#include <vector>

namespace Platform
{
class AudioBackend;
class Gles3Backend;
class SdlAudioBackend;

class WebHost final : public Host
{
public:
    /// Above this many device pixels per page pixel the canvas stops growing: a 3x phone would
    /// otherwise draw nine times the pixels of a 1x screen.
    static constexpr double MaxPixelRatio = 2.0;

    WebHost() = default;
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// Creates the WebGL2 context on the canvas and listens to its events; false (error logged,
    /// the page told) when the browser has no WebGL2.
    bool Open();
    /// Runs Step() once per browser frame until the run is over; never returns to the caller
    /// (the caller's locals stay alive for the frames).
    int Run(World& world) override;

protected:
    std::unique_ptr<RenderBackend> CreateBackend() override;
    /// The events that arrived since the last frame, then the canvas's size.
    bool BeginFrame(World& world) override;
    bool EndFrame(World&) override { return true; }

private:
    enum class PageEvent
    {
        Hidden,
        Shown,
        Blurred,
        Focused
    };

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* event, void* self);
    static void Frame(void* self);

    /// A point of the page's viewport to drawing-buffer pixels from the canvas's bottom-left.
    Vector2 ToScreen(double clientX, double clientY) const;
    /// Reads where the page laid the canvas out and sizes its drawing buffer to match.
    void Lay();
    /// After a gesture: browsers allow sound from here on.
    void OpenAudio();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE m_context = 0;
    int m_width = 1;
    int m_height = 1;
    double m_left = 0.0; // the canvas in page pixels of the viewport
    double m_top = 0.0;
    double m_cssWidth = 1.0;
    double m_cssHeight = 1.0;
    bool m_mouseDown = false;
    std::vector<PointerEvent> m_pointers; // arrived between frames
    std::vector<PageEvent> m_page;
    World* m_world = nullptr;          // the running World, for the frame callback
    Gles3Backend* m_backend = nullptr; // owned by the render system
    std::shared_ptr<SdlAudioBackend> m_audio;
    std::shared_ptr<AudioBackend> m_previousAudio;
    bool m_audioTried = false;
};
} // namespace Platform
