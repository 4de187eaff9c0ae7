#pragma once
// Evaluates the World's animators once per frame, before the after-animation reactions, in the
// order they were created: each enabled animator on an object active in the hierarchy advances by
// the frame's game time (or real time, when it asks) and writes its pose. Add it with
// world.AddSystem<AnimationSystem>(); animators made before it was added are found on its first
// pass. Without it nothing animates.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Core/Object.h"

#include <vector>

namespace Platform
{
class Animator;

class AnimationSystem final : public EngineSystem
{
public:
    void Animate(World& world, float deltaTime) override;

    /// Animators register themselves when created; registering twice does nothing.
    void Register(Animator& animator);
    /// Animators registered and not destroyed.
    int Count() const;

private:
    std::vector<Handle<Animator>> m_animators;
    bool m_scanned = false;
};
} // namespace Platform
