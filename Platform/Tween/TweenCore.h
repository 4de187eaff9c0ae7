#pragma once
// The running state shared by every tween and sequence: timing (delay, loops, position), easing,
// binding and callbacks. Game code never sees it; it holds TweenHandles, which point here weakly.
//
// Time model: after the delay, `position` runs from 0 to duration × loops (endless loops never
// end). Within loop k the local time is position − k × duration, mirrored on odd loops of a yoyo.
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Platform
{
class SequenceTween;

enum class LoopType
{
    Restart, // each loop starts again from the start value
    Yoyo,    // every other loop plays backwards
};

class TweenCore
{
public:
    using Callback = std::function<void()>;
    // Frame times are floats summed in doubles; this absorbs their rounding at ends and boundaries.
    static constexpr double TimeEpsilon = 1e-6;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Timing settings are frozen once the tween started or was put in a sequence.
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> easeCurve; // replaces `ease` when set (over 0..1)
    double delay = 0.0;
    double duration = 0.0; // for a speed-based tween: units per second until it starts
    int loops = 1;         // -1: endless
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool speedBased = false;
    bool relative = false;
    Handle<Object> link;
    bool linked = false;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool IsKilled() const { return m_killed; }
    bool IsPlaying() const { return m_playing && !m_killed; }
    bool HasStarted() const { return m_started; }
    bool IsNested() const { return m_parent != nullptr; }
    /// Whether settings that shape the timeline may still change.
    bool IsLocked() const { return m_started || m_parent != nullptr || m_delayElapsed > 0.0; }
    double Position() const { return m_position; }
    int CompletedLoops() const { return m_completedLoops; }
    /// duration × loops; infinite for endless loops.
    double FullDuration() const;
    /// False when bound to an object that has been destroyed.
    bool LinkAlive() const { return !linked || link.Get() != nullptr; }

    void SetPlaying(bool playing) { m_playing = playing; }

    /// One frame of a top-level tween: delay, then advance, completion and auto-kill.
    void Step(double deltaTime);
    /// Jumps to the end (the end of the current loop for endless loops), completes and kills.
    void Complete();
    /// Stops where it is; runs onKill. Killing a sequence kills what it holds.
    void Kill();

protected:
    TweenCore() = default;
    friend class SequenceTween;

    /// Captures start values; a speed-based tween turns its speed into a duration here.
    virtual void Startup() = 0;
    /// Shows the tween at a local time in [0, duration] of the current loop.
    virtual void Render(double localTime) = 0;
    /// Shows the start of the timeline again (loop restart, or an enclosing sequence going back).
    virtual void Rewind() { Render(0.0); }
    virtual void OnKilled() {}

    /// Eased progress of a local time.
    double EaseProgress(double localTime) const;
    /// Starts the tween if needed, then moves it to `position` (forward or backward), handling
    /// loop boundaries and completion callbacks. Used by Step and by an enclosing sequence.
    void MoveTo(double position);

    /// Back to position 0 (values at their start), ready to play forward again.
    void RewindToStart();

private:
    void EnsureStarted();
    double LocalTimeAt(double position, int loop) const;
    double LoopEndLocal(int loop) const;
    int LoopAt(double position) const;
    void MoveZeroLength(double position);
    static void Fire(const Callback& callback);

    SequenceTween* m_parent = nullptr;
    double m_delayElapsed = 0.0;
    bool m_delayDone = false;
    double m_position = 0.0;
    int m_completedLoops = 0;
    bool m_started = false;
    bool m_playing = true;
    bool m_killed = false;
    bool m_complete = false;
};
} // namespace Platform
