#pragma once
// Owns and advances the World's tweens, once per frame after the frame reactions: game-time
// tweens by the frame's scaled time, real-time ones by its unscaled time. Tweens made during the
// pass (from a callback) start moving on the next frame. Add one with world.AddSystem<TweenSystem>();
// game code reaches it through the Tween shorthands.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace Platform
{
class Object;
class TweenCore;

class TweenSystem final : public EngineSystem
{
public:
    void FrameUpdate(World& world, float deltaTime, float unscaledDeltaTime) override;

    /// One pass over the running tweens (FrameUpdate calls it with the frame's times).
    void Advance(float deltaTime, float unscaledDeltaTime);
    /// Takes a new tween; it waits for the next pass to start moving.
    TweenHandle Add(std::shared_ptr<TweenCore> tween);
    /// Kills every tween bound to `target`; returns how many.
    int KillLinked(Object& target, bool complete = false);
    int KillAll(bool complete = false);
    /// Tweens running or waiting, not counting those inside sequences.
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};
} // namespace Platform
