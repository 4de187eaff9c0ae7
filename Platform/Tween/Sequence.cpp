/*
 * Checks each building call before handing it to the SequenceTween behind the handle. Buildable()
 * first finds the sequence and tests that it is still open, then Accept() tests the tween to be
 * added, and only then is the timeline changed. A refused step leaves the sequence as it was and
 * still returns the handle, so a chain of calls carries on with its next step.
 */
#include "Platform/Tween/Sequence.h"

#include "Platform/Core/Log.h"
#include "Platform/Tween/SequenceTween.h"

#include <cmath>
#include <string>

namespace Platform
{
namespace
{
// Turns a negative, infinite or NaN time into 0 with a warning, so the step is still carried out:
// Insert at -0.5 places the tween at the start.
double Seconds(float seconds, const char* what)
{
    if (std::isfinite(seconds) && seconds >= 0.f)
        return seconds;
    Log::Warning(std::string("Tween: ") + what + " needs a time of 0 or more; 0 is used");
    return 0.0;
}
} // namespace

// Returns an owning pointer, which keeps the sequence alive for the length of the call. An empty
// or expired handle, or one whose core is not a sequence, gives null without a log line; only a
// killed or locked sequence is reported.
std::shared_ptr<SequenceTween> Sequence::Buildable() const
{
    auto sequence = std::dynamic_pointer_cast<SequenceTween>(m_core.lock());
    if (!sequence)
        return nullptr;
    if (sequence->IsKilled() || sequence->IsLocked())
    {
        Log::Warning(
            "Tween: a sequence can only be built before it starts and before it goes into another sequence");
        return nullptr;
    }
    return sequence;
}

std::shared_ptr<TweenCore> Sequence::Accept(const std::shared_ptr<SequenceTween>& sequence,
                                            const TweenHandle& tween) const
{
    auto core = tween.m_core.lock();
    if (!core)
    {
        Log::Warning("Tween: cannot add a tween that is no longer active to a sequence");
        return nullptr;
    }
    // Starts as an empty string so that the message below has valid text even if no reason is
    // filled in.
    const char* why = "";
    if (!sequence->CanTake(*core, why))
    {
        Log::Warning(std::string("Tween: cannot add to the sequence: ") + why);
        return nullptr;
    }
    return core;
}

Sequence Sequence::Append(const TweenHandle& tween) const
{
    if (auto sequence = Buildable())
        if (auto core = Accept(sequence, tween))
            sequence->Append(std::move(core));
    // The returned copy refers to the same core, so chained calls all build one timeline.
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const
{
    if (auto sequence = Buildable())
        if (auto core = Accept(sequence, tween))
            sequence->Join(std::move(core));
    return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const
{
    if (auto sequence = Buildable())
        if (auto core = Accept(sequence, tween))
            sequence->Prepend(std::move(core));
    return *this;
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween) const
{
    // The time is checked last, so a refused tween does not also log a warning about its time.
    if (auto sequence = Buildable())
        if (auto core = Accept(sequence, tween))
            sequence->Insert(Seconds(seconds, "Insert"), std::move(core));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (auto sequence = Buildable())
        sequence->AppendInterval(Seconds(seconds, "AppendInterval"));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    if (auto sequence = Buildable())
        sequence->PrependInterval(Seconds(seconds, "PrependInterval"));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    // The position is the duration reached by the calls made so far, which makes the order of the
    // building steps matter.
    if (auto sequence = Buildable())
        sequence->InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const
{
    if (auto sequence = Buildable())
        sequence->InsertCallback(Seconds(seconds, "InsertCallback"), std::move(callback));
    return *this;
}
} // namespace Platform
