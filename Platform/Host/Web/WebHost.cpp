/*
 * Turns browser callbacks into engine input through two queues, m_pointers and m_page, which
 * BeginFrame empties once per frame. Pointer positions are converted as they arrive, using the
 * canvas box and buffer size that Lay last stored. Open has to succeed before CreateBackend, and
 * BeginFrame refuses to run until the backend exists. The callbacks hold a raw pointer to the
 * host, so the destructor unregisters them before it gives back the audio backend and the context.
 */
#include "Platform/Host/Web/WebHost.h"

#include "Platform/Audio/SdlAudioBackend.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Gles3Backend.h"

#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>

namespace Platform
{
namespace
{
constexpr const char* CanvasSelector = "#canvas";

// The canvas's box in the viewport, in page pixels: left, top, width, height.
EM_JS(void, ReadCanvasBox, (double* box), {
    var rect = Module['canvas'].getBoundingClientRect();
    HEAPF64[(box >> 3) + 0] = rect.left;
    HEAPF64[(box >> 3) + 1] = rect.top;
    HEAPF64[(box >> 3) + 2] = rect.width;
    HEAPF64[(box >> 3) + 3] = rect.height;
});

// The page shows its own message in place of the game.
EM_JS(void, TellPageNoWebGl2, (), {
    if (Module['noWebGl2'])
        Module['noWebGl2']();
});
} // namespace

WebHost::~WebHost()
{
    // First of all, since each registered callback would otherwise still be called with this
    // object's address.
    emscripten_html5_remove_all_event_listeners();
    if (m_audio)
    {
        // The earlier backend goes back only if ours is still the current one; a backend installed
        // since then stays in place.
        if (&AudioBackend::Current() == m_audio.get())
            AudioBackend::Install(std::move(m_previousAudio));
        m_audio.reset();
    }
    if (m_context > 0)
        emscripten_webgl_destroy_context(m_context);
}

bool WebHost::Open()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    m_context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    // Emscripten reports failure as zero or a negative code, so only positive handles count as a
    // context, here and in the destructor.
    if (m_context <= 0)
    {
        Log::Error("WebHost: this browser has no WebGL2");
        TellPageNoWebGl2();
        return false;
    }
    emscripten_webgl_make_context_current(m_context);
    // Handled here, so the page neither scrolls, zooms nor makes mouse events of the fingers.
    emscripten_set_touchstart_callback(CanvasSelector, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchmove_callback(CanvasSelector, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchend_callback(CanvasSelector, this, EM_TRUE, &WebHost::OnTouch);
    emscripten_set_touchcancel_callback(CanvasSelector, this, EM_TRUE, &WebHost::OnTouch);
    // A drag that leaves the canvas still moves and ends.
    emscripten_set_mousedown_callback(CanvasSelector, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, &WebHost::OnMouse);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebHost::OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebHost::OnFocus);
    // Gives the canvas its real size now, so that CreateBackend passes on more than the initial
    // 1x1.
    Lay();
    return true;
}

std::unique_ptr<RenderBackend> WebHost::CreateBackend()
{
    PLATFORM_ASSERT(m_context > 0, nullptr);
    auto backend = std::make_unique<Gles3Backend>();
    // The caller takes ownership; this plain pointer stays behind so that BeginFrame can resize
    // the backend.
    m_backend = backend.get();
    m_backend->SetSize(m_width, m_height);
    return backend;
}

void WebHost::Lay()
{
    double box[4] = {0.0, 0.0, 1.0, 1.0};
    ReadCanvasBox(box);
    m_left = box[0];
    m_top = box[1];
    // A canvas that is hidden or not laid out measures 0; at least 1 keeps ToScreen from dividing
    // by zero.
    m_cssWidth = std::max(box[2], 1.0);
    m_cssHeight = std::max(box[3], 1.0);
    // A canvas 390 page pixels wide at a device ratio of 3 is capped to 2 and gets a buffer 780
    // pixels wide.
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), MaxPixelRatio);
    const int width = std::max(1, static_cast<int>(std::lround(m_cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(m_cssHeight * ratio)));
    // Setting a canvas's size clears its drawing buffer even when the value is the same, so an
    // unchanged size stops here. The box's position is already updated by then, as scrolling can
    // move the canvas without resizing it.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    emscripten_set_canvas_element_size(CanvasSelector, width, height);
}

Vector2 WebHost::ToScreen(double clientX, double clientY) const
{
    // With the canvas at left 100, 400 page pixels wide and a buffer of 800, clientX 200 gives
    // (200 - 100) * 800 / 400 = 200. The page counts y downwards, so y is subtracted from the
    // height below.
    const double x = (clientX - m_left) * m_width / m_cssWidth;
    const double y = (clientY - m_top) * m_height / m_cssHeight;
    return Vector2(static_cast<float>(x), static_cast<float>(m_height - y));
}

void WebHost::OpenAudio()
{
    if (m_audioTried)
        return;
    // Set before the attempt, so a device that fails to open is not tried again at every later
    // gesture.
    m_audioTried = true;
    m_audio = SdlAudioBackend::Open();
    if (m_audio)
        m_previousAudio = AudioBackend::Install(m_audio);
}

EM_BOOL WebHost::OnTouch(int type, const EmscriptenTouchEvent* event, void* self)
{
    auto& host = *static_cast<WebHost*>(self);
    // A cancelled touch falls through to Up as well, so no finger stays down when the browser
    // takes the gesture over.
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
                                                                    : PointerPhase::Up;
    for (int i = 0; i < event->numTouches; ++i)
    {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list holds every finger on the page, also those that did not cause this event;
        // queuing them would repeat their phases.
        if (!touch.isChanged)
            continue;
        // Finger ids after the mouse's 0, as on the desktop.
        const int id = 1 + static_cast<int>(touch.identifier & 0xffff);
        host.m_pointers.push_back({id, phase, host.ToScreen(touch.clientX, touch.clientY)});
    }
    if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        host.OpenAudio();
    return EM_TRUE;
}

EM_BOOL WebHost::OnMouse(int type, const EmscriptenMouseEvent* event, void* self)
{
    auto& host = *static_cast<WebHost*>(self);
    // Only the main button, 0, counts as a finger. Moves pass this test whatever their button
    // field says, because no button changes during a move.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return EM_FALSE;
    const Vector2 at = host.ToScreen(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    {
        host.m_mouseDown = true;
        host.m_pointers.push_back({0, PointerPhase::Down, at});
        return EM_TRUE;
    }
    // Without a press that began on the canvas, moves and releases anywhere in the document are
    // left to the page.
    if (!host.m_mouseDown)
        return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        host.m_pointers.push_back({0, PointerPhase::Move, at});
    else
    {
        host.m_mouseDown = false;
        host.m_pointers.push_back({0, PointerPhase::Up, at});
        host.OpenAudio();
    }
    return EM_TRUE;
}

EM_BOOL WebHost::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    // Only queued here, so the World hears of it at the start of a frame and not in the middle of
    // browser event handling.
    static_cast<WebHost*>(self)->m_page.push_back(event->hidden ? PageEvent::Hidden : PageEvent::Shown);
    return EM_FALSE;
}

EM_BOOL WebHost::OnFocus(int type, const EmscriptenFocusEvent*, void* self)
{
    static_cast<WebHost*>(self)->m_page.push_back(type == EMSCRIPTEN_EVENT_BLUR ? PageEvent::Blurred
                                                                                : PageEvent::Focused);
    return EM_FALSE;
}

bool WebHost::BeginFrame(World& world)
{
    if (!m_backend)
        return false;
    for (PageEvent event : m_page)
    {
        switch (event)
        {
        case PageEvent::Hidden:
            world.ApplicationPause(true);
            break;
        case PageEvent::Shown:
            world.ApplicationPause(false);
            break;
        case PageEvent::Blurred:
            // A release that happens while another window has the focus may never reach the page,
            // so all fingers are lifted now. With m_mouseDown cleared, a late mouse-up is ignored
            // instead of sending a second Up.
            AttachedInput()->ReleaseAll();
            m_mouseDown = false;
            world.ApplicationFocus(false);
            break;
        case PageEvent::Focused:
            world.ApplicationFocus(true);
            break;
        }
    }
    m_page.clear();
    // Injected before Lay and SetScreenSize, because these positions were computed for the size
    // Input still has.
    for (const PointerEvent& pointer : m_pointers)
        AttachedInput()->Inject(pointer);
    m_pointers.clear();
    Lay();
    // Backend and Input get the same size in the same frame, so drawing and pointer positions
    // agree.
    m_backend->SetSize(m_width, m_height);
    AttachedInput()->SetScreenSize(m_width, m_height);
    return true;
}

void WebHost::Frame(void* self)
{
    auto& host = *static_cast<WebHost*>(self);
    // A false Step means the run is over; without the cancel the browser would go on calling this
    // every frame.
    if (!host.Step(*host.m_world))
        emscripten_cancel_main_loop();
}

int WebHost::Run(World& world)
{
    // Stored before the loop starts, since Frame dereferences it without a check.
    m_world = &world;
    // 0: the browser's own frame rate (requestAnimationFrame). Throws past the caller, whose
    // frame stays alive for the callbacks.
    emscripten_set_main_loop_arg(&WebHost::Frame, this, 0, EM_TRUE);
    return ExitCode();
}
} // namespace Platform
