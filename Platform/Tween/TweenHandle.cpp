/*
 * Gives game code access to a tween through a weak pointer, so a handle may outlive its tween and
 * then does nothing. Each call locks the pointer through Live or, for settings that shape the
 * timeline, through Unlocked, which refuses them once the tween is locked. Setters return a copy
 * of the handle to allow chaining, even when the setting was ignored.
 */
#include "Platform/Tween/TweenHandle.h"

#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Log.h"

#include <cmath>
#include <string>

namespace Platform
{
// The returned shared_ptr keeps the tween alive for the rest of the caller's work. A tween whose
// linked object is gone counts as dead here even before Step has killed it.
std::shared_ptr<TweenCore> TweenHandle::Live() const
{
    std::shared_ptr<TweenCore> core = m_core.lock();
    if (!core || core->IsKilled() || !core->LinkAlive())
        return nullptr;
    return core;
}

// A dead tween gives nullptr silently; the warning is kept for a live one that is locked.
std::shared_ptr<TweenCore> TweenHandle::Unlocked(const char* what) const
{
    std::shared_ptr<TweenCore> core = Live();
    if (core && core->IsLocked())
    {
        Log::Warning(std::string("Tween: ") + what +
                     " is ignored once the tween has started or is in a sequence");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsPlaying() const
{
    auto core = Live();
    return core && core->IsPlaying();
}

// Endless loops give infinity when loops are included. Before a speed-based tween starts, the
// value without loops is its speed.
float TweenHandle::Duration(bool includeLoops) const
{
    auto core = Live();
    if (!core)
        return 0.f;
    return static_cast<float>(includeLoops ? core->FullDuration() : core->duration);
}

float TweenHandle::Elapsed(bool includeLoops) const
{
    auto core = Live();
    if (!core)
        return 0.f;
    const double position = core->Position();
    if (includeLoops || core->duration <= 0.0)
        return static_cast<float>(position);
    // Time within the current loop: position 5 with duration 2 and 2 completed loops gives 1. It
    // counts up on mirrored yoyo loops too.
    return static_cast<float>(position - core->CompletedLoops() * core->duration);
}

int TweenHandle::CompletedLoops() const
{
    auto core = Live();
    return core ? core->CompletedLoops() : 0;
}

void TweenHandle::Kill(bool complete) const
{
    // Locks directly instead of using Live, so a tween whose linked object is gone can still be
    // killed and run its onKill.
    auto core = m_core.lock();
    if (!core || core->IsKilled())
        return;
    if (core->IsNested())
    {
        Log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (complete)
        core->Complete();
    else
        core->Kill();
}

// Step returns at once while the flag is off, so both the delay and the position stand still until
// Play.
void TweenHandle::Pause() const
{
    if (auto core = Live())
        core->SetPlaying(false);
}

void TweenHandle::Play() const
{
    if (auto core = Live())
        core->SetPlaying(true);
}

TweenHandle TweenHandle::SetEase(Ease ease) const
{
    if (auto core = Live())
    {
        core->ease = ease;
        // EaseProgress prefers a curve, so one left in place would hide the new ease.
        core->easeCurve.reset();
    }
    return *this;
}

// The curve is copied, so later changes to the caller's object do not reach the tween.
TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const
{
    if (auto core = Live())
        core->easeCurve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const
{
    // NaN and infinity become 0, as an infinite delay would never run out.
    if (auto core = Unlocked("SetDelay"))
        core->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const
{
    if (auto core = Unlocked("SetLoops"))
    {
        // Any negative count means endless, so -5 is stored as -1, and 0 is raised to 1.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
    return *this;
}

// Allowed while the tween runs, because it does not change the shape of the timeline.
TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const
{
    if (auto core = Live())
        core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const
{
    if (auto core = Unlocked("SetSpeedBased"))
        core->speedBased = speedBased;
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const
{
    if (auto core = Unlocked("SetRelative"))
        core->relative = relative;
    return *this;
}

// Replaces any earlier link, including the one a Transform tween gets when created, so a tween
// follows one object at a time.
TweenHandle TweenHandle::SetLink(Object& target) const
{
    if (auto core = Live())
    {
        core->link = Handle<Object>(&target);
        core->linked = true;
    }
    return *this;
}

// Each event holds a single callback, and setting another replaces it. Once the tween has started,
// a new onStart is no longer called.
TweenHandle TweenHandle::OnStart(std::function<void()> callback) const
{
    if (auto core = Live())
        core->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const
{
    if (auto core = Live())
        core->onUpdate = std::move(callback);
    return *this;
}

// Fires at the end of the last loop as well, just before onComplete.
TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const
{
    if (auto core = Live())
        core->onStepComplete = std::move(callback);
    return *this;
}

// Does not run when the tween is killed without completing.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const
{
    if (auto core = Live())
        core->onComplete = std::move(callback);
    return *this;
}

// Runs after completion as well as after a plain kill, but has to be set while the tween is still
// live.
TweenHandle TweenHandle::OnKill(std::function<void()> callback) const
{
    if (auto core = Live())
        core->onKill = std::move(callback);
    return *this;
}
} // namespace Platform
