#pragma once
// A weak reference to a running tween or sequence. A default handle, or one whose tween finished,
// was killed, lost its bound object or whose World is gone, reads as not active, and every call
// on it does nothing. The setters return the handle, so they chain:
//
//   Tween::Move(transform, target, 1.f).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([] { ... });
//
// Timing setters (delay, loops, speed-based, relative) only take effect before the tween starts
// and before it is put in a sequence; later calls are refused with a log line.
#include "Platform/Core/Object.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Platform
{
class AnimationCurve;

class TweenHandle
{
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenCore> core) : m_core(std::move(core)) {}

    /// Running or waiting: not finished, killed or unbound.
    bool IsActive() const { return Live() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds, one loop or all of them (infinite when endless); 0 when not active. A speed-based
    /// tween knows its duration once it has started.
    float Duration(bool includeLoops = true) const;
    /// Seconds played since the delay ended, in all loops or in the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    /// Stops the tween where it is; with `complete`, jumps to its end and runs OnComplete first.
    /// Tweens inside a sequence are driven by it and cannot be killed alone (logged).
    void Kill(bool complete = false) const;
    /// Jumps to the end (the end of the current loop when endless), runs OnComplete, then kills.
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    TweenHandle SetEase(Ease ease) const;
    /// An authored curve over 0..1 instead of a standard ease.
    TweenHandle SetEase(const AnimationCurve& curve) const;
    TweenHandle SetDelay(float seconds) const;
    /// `loops` -1 plays forever; 0 counts as 1.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// On real (unscaled) time instead of game time, which the time scale slows or stops.
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    /// The duration given at creation becomes a speed, in units per second (degrees for rotations).
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    /// The end value becomes an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    /// Binds the tween to an object or component: it stops, without completing, once that is
    /// destroyed. Transform tweens are bound to their GameObject already.
    TweenHandle SetLink(Object& target) const;

    /// Each setter replaces the previous callback of its kind.
    TweenHandle OnStart(std::function<void()> callback) const;
    /// After every step that moved the tween.
    TweenHandle OnUpdate(std::function<void()> callback) const;
    /// At the end of every loop.
    TweenHandle OnStepComplete(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    /// When the tween stops for any reason (completion, kill, lost binding).
    TweenHandle OnKill(std::function<void()> callback) const;

    /// Same tween (both dead handles compare equal only when made from the same tween).
    bool operator==(const TweenHandle& other) const
    {
        return !m_core.owner_before(other.m_core) && !other.m_core.owner_before(m_core);
    }

protected:
    friend class Sequence;
    /// The tween while it is active; nullptr otherwise.
    std::shared_ptr<TweenCore> Live() const;
    /// Live() when timing may still change; logs why not otherwise.
    std::shared_ptr<TweenCore> Unlocked(const char* what) const;

    std::weak_ptr<TweenCore> m_core;
};
} // namespace Platform
