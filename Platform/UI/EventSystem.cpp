/*
 * Turns queued events and touches into calls on pointer handlers. FrameBegin feeds PointerDown,
 * PointerMove and PointerUp, which keep one record per pointer id in m_pointers, from its first
 * down or move until its release. A press hit-tests the UI, climbs from the top-most graphic to an
 * object with a handler and remembers that object. The release goes to it wherever the pointer is
 * by then, and a click follows only if a second hit test leads back to it.
 */
#include "Platform/UI/EventSystem.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerHandler.h"

namespace Platform
{
namespace
{
// The first object from `object` upwards with a pointer handler.
GameObject* HandlerObject(GameObject* object)
{
    // The climb lets a press on a button's label reach the button. A disabled handler ends it too;
    // Send then skips that handler, so the press does not pass to one higher up.
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (dynamic_cast<PointerHandler*>(c.get()))
                return &t->GetGameObject();
    return nullptr;
}

template <class F> void Send(GameObject* object, F&& call)
{
    if (!object)
        return;
    // Gathered before the first call, so a handler that adds components does not disturb the loop
    // over them.
    std::vector<PointerHandler*> handlers;
    for (const auto& c : object->Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->Enabled())
            handlers.push_back(h);
    for (PointerHandler* h : handlers)
        call(*h);
}
} // namespace

EventSystem* EventSystem::Current()
{
    World* world = World::CurrentOrNull();
    return world ? world->GetSystem<EventSystem>() : nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const
{
    std::vector<Graphic*> hits;
    World* world = World::CurrentOrNull();
    if (!world)
        return hits;
    std::vector<Canvas*> canvases = Canvas::Sorted(*world);
    std::vector<CanvasEntry> entries;
    // Canvases come lowest first and entries in drawing order, so both are walked backwards to put
    // the top-most graphic first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        entries.clear();
        // Hit-test where the layout groups put things, also before the first frame is drawn.
        (*it)->ApplyLayouts();
        (*it)->CollectGraphics(entries);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e)
            if (e->blocksRaycasts && e->graphic->RaycastTarget() && e->graphic->ScreenRect().Contains(screen))
                hits.push_back(e->graphic);
    }
    return hits;
}

bool EventSystem::IsPositionOverUI(Vector2 screen) const
{
    return !RaycastAll(screen).empty();
}

bool EventSystem::IsPointerOverUI(int pointerId) const
{
    // The input layer's touch list is the truth for fingers it knows (also on their release frame).
    if (const Input* input = Input::Current())
        for (const Touch& t : input->FrameTouches())
            if (t.fingerId == pointerId)
                return IsPositionOverUI(t.position);
    // Reached for ids without a touch this frame, such as those fed through Enqueue. PointerUp
    // removes the record, so a released id reads as false until its next down or move.
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && IsPositionOverUI(it->second.position);
}

void EventSystem::PointerDown(int pointerId, Vector2 screen)
{
    PointerEventData& data = m_pointers[pointerId];
    data.pointerId = pointerId;
    data.position = data.pressPosition = screen;
    const std::vector<Graphic*> hits = RaycastAll(screen);
    GameObject* target = HandlerObject(hits.empty() ? nullptr : &hits.front()->GetGameObject());
    // Stored even when there is no target: a press on empty space replaces any older one, and its
    // release then reaches no handler.
    data.pressed = Handle<GameObject>(target);
    Send(target, [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(int pointerId, Vector2 screen)
{
    // A move may come before any press, so the record is created if needed. Handlers are not told
    // about moves.
    PointerEventData& data = m_pointers[pointerId];
    data.pointerId = pointerId;
    data.position = screen;
}

void EventSystem::PointerUp(int pointerId, Vector2 screen)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end())
        return;
    // Copied and erased before any handler runs, so a handler that starts a new press with this id
    // gets a fresh record.
    PointerEventData data = it->second;
    m_pointers.erase(it);
    data.position = screen;
    GameObject* pressed = data.pressed.Get();
    Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // Tested again after OnPointerUp, which may have changed the UI.
    const std::vector<Graphic*> hits = RaycastAll(screen);
    GameObject* over = HandlerObject(hits.empty() ? nullptr : &hits.front()->GetGameObject());
    // Handler objects are compared, not graphics: pressing a button's label and releasing over its
    // image still clicks.
    if (pressed && over == pressed)
        Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::FrameBegin(World& world)
{
    Input* input = world.GetSystem<Input>();
    // Checked every frame, so an Input system added later is picked up as well.
    if (input && input->GetPointerOverUiProvider() != this)
        input->SetPointerOverUiProvider(this);
    std::vector<PointerEvent> events;
    // Swapped out first: events that a handler enqueues wait for the next frame instead of growing
    // the list being walked.
    events.swap(m_queue);
    for (const PointerEvent& e : events)
    {
        if (e.phase == PointerPhase::Down)
            PointerDown(e.pointerId, e.position);
        else if (e.phase == PointerPhase::Move)
            PointerMove(e.pointerId, e.position);
        else
            PointerUp(e.pointerId, e.position);
    }
    // Comes after the queue, which is delivered with or without an Input system.
    if (!input)
        return;
    for (const Touch& t : input->FrameTouches())
    {
        if (t.phase == TouchPhase::Began)
            PointerDown(t.fingerId, t.position);
        else if (t.phase == TouchPhase::Ended)
            PointerUp(t.fingerId, t.position);
        else
            PointerMove(t.fingerId, t.position);
    }
}
} // namespace Platform
