/*
 * Drives a tween along its timeline. Step consumes the delay and hands the remaining frame time to
 * MoveTo, which starts the tween if needed, walks over the loop boundaries and renders the local
 * time. Subclasses supply Startup, Render and Rewind. Callbacks may kill the tween, so the killed
 * flag is tested again after rendering and between callbacks before more state changes.
 */
#include "Platform/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform
{
namespace
{
// A tiny loop length under a long frame would otherwise call back thousands of times.
constexpr int MaxLoopCrossingsPerMove = 1000;
} // namespace

double TweenCore::FullDuration() const
{
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return std::max(duration, 0.0) * loops;
}

void TweenCore::Fire(const Callback& callback)
{
    // A copy, so a callback that replaces itself through its handle keeps running safely.
    if (callback)
    {
        Callback copy = callback;
        copy();
    }
}

double TweenCore::EaseProgress(double localTime) const
{
    // Zero length counts as finished, which also avoids dividing by zero.
    if (duration <= 0.0)
        return 1.0;
    const float t = static_cast<float>(std::clamp(localTime / duration, 0.0, 1.0));
    if (easeCurve)
        return easeCurve->Evaluate(t);
    return Evaluate(ease, t);
}

int TweenCore::LoopAt(double position) const
{
    if (duration <= 0.0)
        return 0;
    const double k = std::floor(position / duration);
    double limit = static_cast<double>(std::numeric_limits<int>::max() / 2);
    // The exact end belongs to the last loop: with duration 2 and 3 loops, position 6 gives 3,
    // clamped to 2, so the local time is 2 and not 0.
    if (loops >= 0)
        limit = std::min(limit, static_cast<double>(loops - 1));
    return static_cast<int>(std::clamp(k, 0.0, limit));
}

double TweenCore::LocalTimeAt(double position, int loop) const
{
    const double local = std::clamp(position - loop * duration, 0.0, duration);
    // With duration 2, position 2.5 lies 0.5 into loop 1, which a yoyo shows as 1.5.
    return (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - local : local;
}

double TweenCore::LoopEndLocal(int loop) const
{
    return (loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0 : duration;
}

void TweenCore::EnsureStarted()
{
    if (m_started)
        return;
    m_started = true;
    Startup();
    Fire(onStart);
}

void TweenCore::MoveZeroLength(double position)
{
    // Every forward move of a zero-length tween ends a loop.
    Render(0.0);
    if (m_killed)
        return;
    Fire(onUpdate);
    if (m_killed)
        return;
    if (loops < 0)
    {
        m_position = position;
        ++m_completedLoops;
        Fire(onStepComplete);
        return;
    }
    if (m_complete)
        return;
    m_position = 0.0;
    m_completedLoops = loops;
    m_complete = true;
    Fire(onStepComplete);
    if (!m_killed)
        Fire(onComplete);
}

void TweenCore::MoveTo(double target)
{
    // Must precede any use of the duration, because Startup may turn a speed into one.
    EnsureStarted();
    if (m_killed)
        return;
    target = std::max(target, 0.0);
    const double full = FullDuration();
    // Snapping to the exact end lets the completion test below succeed despite rounding.
    if (loops >= 0 && target >= full - TimeEpsilon)
        target = full;
    if (duration <= 0.0)
    {
        if (!m_complete || loops < 0)
            MoveZeroLength(target);
        return;
    }

    if (target < m_position)
    {
        // Backwards, only ever driven by an enclosing sequence: no loop or completion callbacks.
        m_complete = false;
        m_position = target;
        const int loop = LoopAt(target);
        m_completedLoops = loop;
        Render(LocalTimeAt(target, loop));
        if (!m_killed)
            Fire(onUpdate);
        return;
    }

    const int fromLoop = LoopAt(m_position);
    const int toLoop = LoopAt(target);
    int crossings = 0;
    for (int k = fromLoop; k < toLoop; ++k)
    {
        if (++crossings > MaxLoopCrossingsPerMove)
        {
            // The remaining loops are counted but neither rendered nor reported through
            // onStepComplete.
            m_completedLoops += toLoop - k;
            break;
        }
        Render(LoopEndLocal(k));
        if (m_killed)
            return;
        ++m_completedLoops;
        Fire(onStepComplete);
        if (m_killed)
            return;
        // A yoyo needs no rewind, since each loop begins where the previous one ended.
        if (loopType == LoopType::Restart)
            Rewind();
    }
    m_position = target;
    Render(LocalTimeAt(target, toLoop));
    if (m_killed)
        return;
    Fire(onUpdate);
    if (m_killed)
        return;
    // The last loop is never crossed above, so its onStepComplete fires here; m_complete keeps
    // further moves at the end from repeating it.
    if (loops >= 0 && target >= full && !m_complete)
    {
        m_complete = true;
        m_completedLoops = loops;
        Fire(onStepComplete);
        if (!m_killed)
            Fire(onComplete);
    }
}

void TweenCore::RewindToStart()
{
    m_position = 0.0;
    m_completedLoops = 0;
    m_complete = false;
    // m_started stays set, so replaying neither captures start values again nor repeats onStart.
    if (m_started)
        Rewind();
}

void TweenCore::Step(double deltaTime)
{
    if (m_killed || !m_playing || m_parent)
        return;
    if (!LinkAlive())
    {
        Kill();
        return;
    }
    if (!m_delayDone)
    {
        m_delayElapsed += deltaTime;
        if (m_delayElapsed < delay - TimeEpsilon)
            return;
        // Time beyond the delay is played at once: a delay of 0.5 with 0.7 elapsed moves the tween
        // by 0.2.
        deltaTime = std::max(0.0, m_delayElapsed - delay);
        m_delayDone = true;
    }
    MoveTo(m_position + deltaTime);
    if (m_complete)
        Kill();
}

void TweenCore::Complete()
{
    if (m_killed || m_parent)
        return;
    if (!LinkAlive())
    {
        Kill();
        return;
    }
    m_delayDone = true;
    EnsureStarted();
    if (m_killed)
        return;
    // An endless tween ends with the loop it is in.
    if (loops < 0)
        loops = duration > 0.0 ? LoopAt(m_position) + 1 : m_completedLoops + 1;
    MoveTo(FullDuration());
    Kill();
}

void TweenCore::Kill()
{
    if (m_killed)
        return;
    // Set before the callbacks, so a nested Kill returns at once and onKill runs only once.
    m_killed = true;
    OnKilled();
    Fire(onKill);
}
} // namespace Platform
