#pragma once
// Delivers pointers to the UI and answers whether a finger is over it. Hit-testing walks every
// canvas from the top-most graphic down: a graphic counts when it is a raycast target, active,
// enabled, allowed by its canvas groups to block pointers, and its rectangle holds the point.
// Add it to the World after the Input system: at each frame's start it delivers that frame's
// touches (and any events queued here directly) and installs itself as Input's over-UI test.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Core/Math.h"
#include "Platform/Input/PointerEvent.h"
#include "Platform/Input/PointerOverUiProvider.h"
#include "Platform/UI/PointerEventData.h"

#include <map>
#include <vector>

namespace Platform
{
class GameObject;
class Graphic;

class EventSystem final : public EngineSystem, public PointerOverUiProvider
{
public:
    /// The current World's event system; nullptr when it has none.
    static EventSystem* Current();

    /// Graphics under a screen point, top-most first.
    std::vector<Graphic*> RaycastAll(Vector2 screen) const;
    /// Whether a screen point is over a blocking UI element.
    bool IsPositionOverUI(Vector2 screen) const;
    /// Whether that pointer, where it last was, is over a blocking UI element (false when unknown).
    bool IsPointerOverUI(int pointerId) const override;

    /// Delivers at once: down to the handler above the top-most hit, up to the pressed handler,
    /// and a click when the pointer is released over that same handler.
    void PointerDown(int pointerId, Vector2 screen);
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);

    /// Queued for the next frame's start (for a World without an Input system).
    void Enqueue(const PointerEvent& e) { m_queue.push_back(e); }
    void FrameBegin(World&) override;

private:
    std::map<int, PointerEventData> m_pointers;
    std::vector<PointerEvent> m_queue;
};
} // namespace Platform
