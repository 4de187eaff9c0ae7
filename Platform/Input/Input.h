#pragma once
// Touch input: the host (window, tests, autoplay) feeds raw pointer events between frames, and at
// the start of each frame they become that frame's touch list with phases. Game code reads it
// through the static accessors, which answer for the current World's Input (an empty list and
// the default screen size when the World has none).
//
// The mouse is finger 0. The primary pointer is the first touch of the list (touches are listed
// in the order they went down); the mouse-button queries of button 0 describe it.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Core/Math.h"
#include "Platform/Input/PointerEvent.h"
#include "Platform/Input/PointerOverUiProvider.h"
#include "Platform/Input/Touch.h"

#include <functional>
#include <vector>

namespace Platform
{
class Input final : public EngineSystem
{
public:
    static constexpr int DefaultScreenWidth = 1080;
    static constexpr int DefaultScreenHeight = 1920;

    Input() = default;
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The Input system of the current World; null when there is no World or it has none.
    static Input* Current();

    // Reads for game code, valid for the whole frame.
    static int TouchCount();
    /// The touch at `index` in [0, TouchCount()).
    static Touch GetTouch(int index);
    /// This frame's touches; the reference is valid until the next frame begins.
    static const std::vector<Touch>& Touches();
    static int ScreenWidth();
    static int ScreenHeight();
    /// Position of the primary pointer; its last position once no finger is down.
    static Vector2 MousePosition();
    /// Button 0 is the primary pointer: held (not on its release frame), pressed this frame,
    /// released this frame. Other buttons are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Whether that finger is over a pointer-catching UI element; false without a provider.
    static bool IsPointerOverUI(int fingerId);

    // Raw pointer events (pixels, origin bottom-left, y up), applied at the next frame's start in
    // the order given. Each finger changes phase at most once a frame, so a press and release
    // between two frames still shows Began on one frame and Ended on the next.
    void InjectDown(int fingerId, Vector2 position);
    void InjectMove(int fingerId, Vector2 position);
    void InjectUp(int fingerId, Vector2 position);
    /// The same for an event of any phase.
    void Inject(const PointerEvent& event);
    /// Releases every finger that is down or about to be (focus lost, window closed).
    void ReleaseAll();

    /// While replaying, Inject and ReleaseAll leave the queue alone (a replay owns the fingers:
    /// neither the mouse nor a finger script gets in) and only Replay adds to it.
    void SetReplaying(bool replaying) { m_replaying = replaying; }
    bool Replaying() const { return m_replaying; }
    /// Queues a recorded event as Inject would have.
    void Replay(const PointerEvent& event) { Enqueue(event); }
    /// Hears every event the queue takes, whoever sent it, in order (a recording); null: none.
    void SetEventListener(std::function<void(const PointerEvent&)> listener)
    {
        m_listener = std::move(listener);
    }

    /// Pixel size of the screen; non-positive sizes are refused (logged).
    void SetScreenSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Installs the over-UI test (null removes it). A provider serves one Input at a time.
    void SetPointerOverUiProvider(PointerOverUiProvider* provider);
    PointerOverUiProvider* GetPointerOverUiProvider() const { return m_provider; }

    /// This frame's touches of this Input.
    const std::vector<Touch>& FrameTouches() const { return m_frame; }

    void FrameBegin(World& world) override;

private:
    struct Live
    {
        Touch touch;
        Vector2 lastFramePosition;
    };

    void Enqueue(const PointerEvent& event);
    Live* Find(int fingerId);
    const Touch* Primary() const { return m_frame.empty() ? nullptr : &m_frame.front(); }

    std::vector<PointerEvent> m_queue;
    std::vector<Live> m_live; // press order
    std::vector<Touch> m_frame;
    Vector2 m_pointerPosition{0.f, 0.f};
    int m_width = DefaultScreenWidth;
    int m_height = DefaultScreenHeight;
    PointerOverUiProvider* m_provider = nullptr;
    bool m_replaying = false;
    std::function<void(const PointerEvent&)> m_listener;
};
} // namespace Platform
