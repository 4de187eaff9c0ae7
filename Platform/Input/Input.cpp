/*
 * Turns pointer events that arrive at irregular times into one stable touch list per frame. Events
 * pass through Enqueue into m_queue; FrameBegin applies them to m_live, which carries fingers from
 * frame to frame, and copies the result to m_frame, which the static accessors read. An event its
 * finger cannot show yet goes back to the queue, so m_queue may be non-empty after FrameBegin.
 */
#include "Platform/Input/Input.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Input/MoveMerge.h"

#include <algorithm>
#include <string>

namespace Platform
{
namespace
{
// A stalled host must not grow the queue without bound; moves coalesce, so only a flood of
// presses and releases reaches this.
constexpr size_t MaximumQueuedEvents = 4096;

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

Input::~Input()
{
    if (m_provider)
        m_provider->m_input = nullptr;
}

Input* Input::Current()
{
    World* world = World::CurrentOrNull();
    return world ? world->GetSystem<Input>() : nullptr;
}

int Input::TouchCount()
{
    const Input* input = Current();
    return input ? static_cast<int>(input->m_frame.size()) : 0;
}

Touch Input::GetTouch(int index)
{
    const Input* input = Current();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    const bool valid = input && index >= 0 && static_cast<size_t>(index) < input->m_frame.size();
    PLATFORM_ASSERT(valid, Touch{});
    return input->m_frame[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches()
{
    // Static, so that the returned reference stays valid when there is no Input.
    static const std::vector<Touch> none;
    const Input* input = Current();
    return input ? input->m_frame : none;
}

int Input::ScreenWidth()
{
    const Input* input = Current();
    return input ? input->m_width : DefaultScreenWidth;
}

int Input::ScreenHeight()
{
    const Input* input = Current();
    return input ? input->m_height : DefaultScreenHeight;
}

Vector2 Input::MousePosition()
{
    const Input* input = Current();
    return input ? input->m_pointerPosition : Vector2(0.f, 0.f);
}

// When the primary finger lifts while another is held, the next frame's list starts with the other
// one. This then returns true again although GetMouseButtonDown reports no new press.
bool Input::GetMouseButton(int button)
{
    const Input* input = Current();
    const Touch* primary = input && button == 0 ? input->Primary() : nullptr;
    return primary && primary->phase != TouchPhase::Ended;
}

bool Input::GetMouseButtonDown(int button)
{
    const Input* input = Current();
    const Touch* primary = input && button == 0 ? input->Primary() : nullptr;
    return primary && primary->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button)
{
    const Input* input = Current();
    const Touch* primary = input && button == 0 ? input->Primary() : nullptr;
    return primary && primary->phase == TouchPhase::Ended;
}

bool Input::IsPointerOverUI(int fingerId)
{
    const Input* input = Current();
    return input && input->m_provider && input->m_provider->IsPointerOverUI(fingerId);
}

void Input::InjectDown(int fingerId, Vector2 position)
{
    Inject({fingerId, PointerPhase::Down, position});
}
void Input::InjectMove(int fingerId, Vector2 position)
{
    Inject({fingerId, PointerPhase::Move, position});
}
void Input::InjectUp(int fingerId, Vector2 position)
{
    Inject({fingerId, PointerPhase::Up, position});
}

void Input::Inject(const PointerEvent& event)
{
    if (!m_replaying)
        Enqueue(event);
}

void Input::Enqueue(const PointerEvent& event)
{
    // A move merged into a queued one adds no entry, so it is accepted even when the queue is
    // full.
    if (!MergeMove(m_queue, event))
    {
        if (m_queue.size() >= MaximumQueuedEvents)
        {
            Log::Warning("Input: too many pointer events queued in one frame; dropping the newest");
            // Returns before the listener, so a recording does not contain an event the queue
            // refused.
            return;
        }
        m_queue.push_back(event);
    }
    // Merged moves are reported too, each with its own position.
    if (m_listener)
        m_listener(event);
}

// Plays the queue over the live fingers without applying it, then queues a release for each one
// left down. With finger 1 live and "up 1, down 2" queued, only finger 2 gets a release, at the
// place of its press.
void Input::ReleaseAll()
{
    if (m_replaying)
        return;
    // Who is down once the queue has been applied, and where.
    struct Down
    {
        int fingerId;
        Vector2 position;
    };
    std::vector<Down> down;
    for (const Live& l : m_live)
        if (l.touch.phase != TouchPhase::Ended)
            down.push_back({l.touch.fingerId, l.touch.position});
    for (const PointerEvent& e : m_queue)
    {
        auto it =
            std::find_if(down.begin(), down.end(), [&](const Down& d) { return d.fingerId == e.pointerId; });
        // These branches mirror FrameBegin: a second press of a held finger only moves it, and a
        // move of a finger that is not down is ignored.
        if (e.phase == PointerPhase::Up)
        {
            if (it != down.end())
                down.erase(it);
        }
        else if (it != down.end())
            it->position = e.position;
        else if (e.phase == PointerPhase::Down)
            down.push_back({e.pointerId, e.position});
    }
    for (const Down& d : down)
        Enqueue({d.fingerId, PointerPhase::Up, d.position});
}

void Input::SetScreenSize(int width, int height)
{
    // The previous size stays in force.
    if (width <= 0 || height <= 0)
    {
        Log::Warning("Input: ignoring a screen size of " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    m_width = width;
    m_height = height;
}

void Input::SetPointerOverUiProvider(PointerOverUiProvider* provider)
{
    if (m_provider == provider)
        return;
    // Both ends of the link must agree. The old provider forgets this Input, and the new one is
    // first taken from the Input it served, before the two are joined.
    if (m_provider)
        m_provider->m_input = nullptr;
    if (provider && provider->m_input)
        provider->m_input->m_provider = nullptr;
    m_provider = provider;
    if (m_provider)
        m_provider->m_input = this;
}

// The pointer goes into m_live and is valid only until that vector changes; FrameBegin adds an
// entry only when this found none.
Input::Live* Input::Find(int fingerId)
{
    for (Live& l : m_live)
        if (l.touch.fingerId == fingerId)
            return &l;
    return nullptr;
}

void Input::FrameBegin(World&)
{
    // Ended touches are dropped only now, so they were listed for one full frame. The order of the
    // others is kept, which decides who is primary.
    m_live.erase(std::remove_if(m_live.begin(), m_live.end(),
                                [](const Live& l) { return l.touch.phase == TouchPhase::Ended; }),
                 m_live.end());
    for (Live& l : m_live)
        l.lastFramePosition = l.touch.position;

    // A finger that began or ended this frame keeps its later events for the next frames.
    std::vector<int> beganNow;
    // Once a finger is in here, its remaining events wait in order while other fingers carry on.
    // Down at (10, 10), move to (20, 10) and up at (30, 10) in one batch give Began at (10, 10),
    // then Ended at (30, 10) with a delta of (20, 0).
    std::vector<int> blocked;
    std::vector<PointerEvent> deferred;
    for (const PointerEvent& e : m_queue)
    {
        if (Contains(blocked, e.pointerId))
        {
            deferred.push_back(e);
            continue;
        }
        Live* live = Find(e.pointerId);
        switch (e.phase)
        {
        case PointerPhase::Down:
            if (live)
                live->touch.position = e.position; // a second press of a held finger is a move
            else
            {
                Touch touch;
                touch.fingerId = e.pointerId;
                touch.position = e.position;
                touch.phase = TouchPhase::Began;
                m_live.push_back({touch, e.position});
                beganNow.push_back(e.pointerId);
                // Began reports where the finger went down; its moves show from the next frame.
                blocked.push_back(e.pointerId);
            }
            break;
        case PointerPhase::Move:
            if (live)
                live->touch.position = e.position;
            break;
        case PointerPhase::Up:
            if (!live)
                break; // a release of a finger that is not down
            // A new press must wait until the ended entry is erased next frame; Find would return
            // that entry and the press would be taken for a move.
            blocked.push_back(e.pointerId);
            live->touch.position = e.position;
            live->touch.phase = TouchPhase::Ended;
            break;
        }
    }
    // Deferred events now stand ahead of whatever is injected before the next frame.
    m_queue.swap(deferred);

    m_frame.clear();
    for (Live& l : m_live)
    {
        Touch& t = l.touch;
        if (Contains(beganNow, t.fingerId))
            t.deltaPosition = Vector2(0.f, 0.f);
        else
        {
            // Measured over the whole frame, for a released finger too. One that moves away and
            // comes back to the same position is Stationary.
            t.deltaPosition = t.position - l.lastFramePosition;
            if (t.phase != TouchPhase::Ended)
                t.phase = t.position != l.lastFramePosition ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        m_frame.push_back(t);
    }
    // With an empty list the last position is left as it was.
    if (const Touch* primary = Primary())
        m_pointerPosition = primary->position;
}
} // namespace Platform
