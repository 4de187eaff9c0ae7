/*
 * Plays a time-ordered list of child tweens and callbacks as one tween. Building calls fix an
 * item's start, place it in order and stretch the duration. Render turns local time into a point
 * on the timeline, and Seek brings the items from the last point, m_head, to the new one: forwards
 * in list order, backwards in reverse. Killing the sequence kills its children.
 */
#include "Platform/Tween/SequenceTween.h"

#include "Platform/Core/Log.h"

#include <algorithm>

namespace Platform
{
bool SequenceTween::CanTake(const TweenCore& tween, const char*& why) const
{
    if (IsKilled())
        why = "the sequence is no longer active";
    else if (IsLocked())
        why = "the sequence has already started";
    else if (tween.IsKilled())
        why = "the tween is no longer active";
    else if (tween.IsNested())
        why = "the tween is already in a sequence";
    else if (tween.IsLocked())
        why = "the tween has already started";
    else
    {
        // Climbs from this sequence through its parents: if B sits in A, adding A to B is refused,
        // since the two would own each other.
        for (const TweenCore* t = this; t; t = t->m_parent)
            if (t == &tween)
            {
                why = "a sequence cannot contain itself";
                return false;
            }
        return true;
    }
    return false;
}

void SequenceTween::Place(Item item)
{
    // upper_bound lands after items with an equal start, which keeps insertion order; Seek's early
    // break relies on the sorting.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                               [](double time, const Item& other) { return time < other.start; });
    m_items.insert(at, std::move(item));
}

void SequenceTween::Insert(double time, std::shared_ptr<TweenCore> tween)
{
    TweenCore& t = *tween;
    // The child's delay becomes part of its place: inserted at 2 with delay 0.5 it starts at 2.5.
    // The delay is then cleared so it is not waited for twice.
    time = std::max(0.0, time) + std::max(0.0, t.delay);
    t.delay = 0.0;
    t.m_delayDone = true;
    if (t.loops < 0)
    {
        Log::Warning("Tween: endless loops inside a sequence play once");
        t.loops = 1;
    }
    if (t.speedBased)
    {
        Log::Warning("Tween: a speed-based tween inside a sequence takes its speed as a duration");
        t.speedBased = false;
    }
    t.m_parent = this;
    m_lastInsert = time;
    duration = std::max(duration, time + t.FullDuration());
    Item item;
    item.start = time;
    item.tween = std::move(tween);
    Place(std::move(item));
}

void SequenceTween::InsertCallback(double time, Callback callback)
{
    Item item;
    item.start = std::max(0.0, time);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    Place(std::move(item));
}

void SequenceTween::Shift(double seconds)
{
    for (Item& item : m_items)
        item.start += seconds;
    m_lastInsert += seconds;
    duration += seconds;
}

void SequenceTween::Prepend(std::shared_ptr<TweenCore> tween)
{
    // The delay must be read before Insert clears it: delay 0.5 and length 2 move the rest by 2.5.
    Shift(std::max(0.0, tween->delay) + tween->FullDuration());
    Insert(0.0, std::move(tween));
}

void SequenceTween::PrependInterval(double seconds)
{
    Shift(seconds);
}

void SequenceTween::Render(double localTime)
{
    // An ease that overshoots, such as OutBack, can carry the target past the end and back, so
    // Seek may run backwards during forward play.
    if (duration <= 0.0 || (ease == Ease::Linear && !easeCurve))
        Seek(localTime);
    else
        Seek(EaseProgress(localTime) * duration);
}

void SequenceTween::Seek(double target)
{
    if (target >= m_head)
    {
        for (size_t i = 0; i < m_items.size() && !IsKilled(); ++i)
        {
            Item& item = m_items[i];
            if (item.start > target + TweenCore::TimeEpsilon)
                break;
            if (!item.tween)
            {
                if (!item.fired)
                {
                    // Marked before the call, so a callback that leads back into Seek does not
                    // fire again; the copy keeps the function alive if the item changes meanwhile.
                    item.fired = true;
                    Callback copy = item.callback;
                    if (copy)
                        copy();
                }
                continue;
            }
            TweenCore& child = *item.tween;
            if (child.IsKilled() || (child.HasStarted() && child.m_complete))
                continue;
            if (!child.LinkAlive())
            {
                child.Kill();
                continue;
            }
            child.MoveTo(std::min(target - item.start, child.FullDuration()));
        }
    }
    else
    {
        // In reverse, so where two children drive the same property the earlier one is written
        // last.
        for (size_t i = m_items.size(); i-- > 0 && !IsKilled();)
        {
            Item& item = m_items[i];
            if (!item.tween)
            {
                // Re-arms callbacks at or after the target for the next forward pass.
                if (item.start >= target)
                    item.fired = false;
                continue;
            }
            TweenCore& child = *item.tween;
            if (child.IsKilled() || !child.HasStarted())
                continue;
            if (!child.LinkAlive())
            {
                child.Kill();
                continue;
            }
            const double local = target - item.start;
            if (child.m_complete && local >= child.FullDuration())
                continue; // wholly before the target: already at its end
            if (local <= 0.0)
            {
                if (child.Position() > 0.0 || child.m_complete)
                    child.RewindToStart();
            }
            else
                child.MoveTo(std::min(local, child.FullDuration()));
        }
    }
    m_head = target;
}

void SequenceTween::Rewind()
{
    for (size_t i = m_items.size(); i-- > 0;)
    {
        Item& item = m_items[i];
        item.fired = false;
        if (item.tween && !item.tween->IsKilled() && item.tween->HasStarted())
            item.tween->RewindToStart();
    }
    // With the head at zero, the next Seek to a time of zero or more runs forwards.
    m_head = 0.0;
}

void SequenceTween::OnKilled()
{
    for (Item& item : m_items)
        if (item.tween)
            item.tween->Kill();
}
} // namespace Platform
