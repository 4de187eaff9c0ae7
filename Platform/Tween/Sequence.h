#pragma once
// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//
//   Sequence s = Tween::NewSequence();
//   s.Append(Tween::MoveY(label, 1.f, 0.5f).SetRelative()).Join(Tween::Fade(...)).AppendCallback(done);
//
// Build it in the frame it is made, before the tween system first advances it: additions after
// that, and tweens that already advanced or sit in another sequence, are refused with a log line. A tween put
// in a sequence belongs to it: its delay moves its place on the timeline, endless loops play once, and it
// cannot be killed or completed alone. Callbacks fire in time order (insertion order for equal times) each
// time the sequence plays forward past them. A sequence eases linearly unless told otherwise. The TweenHandle
// setters return a TweenHandle: call them after the building steps (or on their own line).
#include "Platform/Tween/TweenHandle.h"

#include <functional>

namespace Platform
{
class SequenceTween;

class Sequence : public TweenHandle
{
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    /// At the end of the timeline.
    Sequence Append(const TweenHandle& tween) const;
    /// Alongside the tween added last (at its start).
    Sequence Join(const TweenHandle& tween) const;
    /// First, moving everything else later by its length.
    Sequence Prepend(const TweenHandle& tween) const;
    /// At `seconds` from the start of the timeline.
    Sequence Insert(float seconds, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;

private:
    std::shared_ptr<SequenceTween> Buildable() const;
    std::shared_ptr<TweenCore> Accept(const std::shared_ptr<SequenceTween>& sequence,
                                      const TweenHandle& tween) const;
};
} // namespace Platform
