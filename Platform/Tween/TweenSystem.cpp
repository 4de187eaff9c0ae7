/*
 * Keeps the World's tweens in one list and drives them. Add appends, Advance steps each tween that
 * is neither killed nor nested, and the kill methods act on the tweens themselves without erasing
 * anything, so the list shrinks in Advance alone. The loops that may run callbacks go by index up
 * to a count taken beforehand, because a callback can append to the vector.
 */
#include "Platform/Tween/TweenSystem.h"

#include "Platform/Core/Object.h"
#include "Platform/Tween/TweenCore.h"

#include <algorithm>

namespace Platform
{
void TweenSystem::FrameUpdate(World&, float deltaTime, float unscaledDeltaTime)
{
    Advance(deltaTime, unscaledDeltaTime);
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime)
{
    // Callbacks may add tweens (appended, left for the next pass) or kill any tween (flagged).
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i)
    {
        // A copy of the pointer, not a reference: a callback that adds a tween can reallocate the
        // vector while Step is still running.
        std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (!tween->IsKilled() && !tween->IsNested())
            tween->Step(tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    // Erasing waits until the loop is over, so the indices below `count` keep their meaning during
    // it.
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(),
                                  [](const std::shared_ptr<TweenCore>& t)
                                  { return t->IsKilled() || t->IsNested(); }),
                   m_tweens.end());
}

TweenHandle TweenSystem::Add(std::shared_ptr<TweenCore> tween)
{
    // Made before the move below, which leaves `tween` empty.
    TweenHandle handle{std::weak_ptr<TweenCore>(tween)};
    m_tweens.push_back(std::move(tween));
    return handle;
}

int TweenSystem::KillLinked(Object& target, bool complete)
{
    const Handle<Object> handle(&target);
    int killed = 0;
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i)
    {
        std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->IsKilled() || tween->IsNested() || !tween->linked || !(tween->link == handle))
            continue;
        if (complete)
            tween->Complete();
        else
            tween->Kill();
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete)
{
    int killed = 0;
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i)
    {
        std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->IsKilled() || tween->IsNested())
            continue;
        if (complete)
            tween->Complete();
        else
            tween->Kill();
        ++killed;
    }
    return killed;
}

int TweenSystem::ActiveCount() const
{
    int active = 0;
    for (const auto& tween : m_tweens)
        if (!tween->IsKilled() && !tween->IsNested() && tween->LinkAlive())
            ++active;
    // Tweens whose bound object is gone may still be in the list, hence the LinkAlive test above.
    return active;
}
} // namespace Platform
