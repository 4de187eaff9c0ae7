#pragma once
// A timeline of tweens and callbacks. Its children play when its position reaches them and are
// owned by it; a child's delay moves its place on the timeline. Callbacks fire when the sequence
// plays forward past their time (again on every loop); playing backwards (yoyo) re-arms them
// silently. Linear by default; an ease on the sequence reshapes its whole timeline.
#include "Platform/Tween/TweenCore.h"

#include <memory>
#include <vector>

namespace Platform
{
class SequenceTween final : public TweenCore
{
public:
    SequenceTween() { ease = Ease::Linear; }

    /// Whether `tween` may go into this sequence now; when not, `why` says so.
    bool CanTake(const TweenCore& tween, const char*& why) const;
    /// Places a tween (checked with CanTake) with its start at `time` plus its own delay.
    void Insert(double time, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double time, Callback callback);
    void Append(std::shared_ptr<TweenCore> tween) { Insert(duration, std::move(tween)); }
    /// At the start of the tween inserted last.
    void Join(std::shared_ptr<TweenCore> tween) { Insert(m_lastInsert, std::move(tween)); }
    /// Moves everything later by the tween's length and puts it first.
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds) { duration += seconds; }
    void PrependInterval(double seconds);

protected:
    void Startup() override {}
    void Render(double localTime) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Item
    {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween; // or a callback
        Callback callback;
        bool fired = false;
    };
    void Place(Item item);
    void Shift(double seconds);
    void Seek(double target);

    std::vector<Item> m_items; // by start time; equal times keep insertion order
    double m_head = 0.0;       // timeline position shown last
    double m_lastInsert = 0.0;
};
} // namespace Platform
