#pragma once
// A part of the engine that the World drives each frame (physics, tweens, animation, rendering,
// input). Systems run in the order they were added, at fixed points of the frame.
namespace Platform
{
class World;

class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    /// Before anything else of the frame (input).
    virtual void FrameBegin(World&) {}
    /// Once per physics step, after the step reactions and the routines waiting for the step.
    virtual void PhysicsStep(World&, float /*step*/) {}
    /// After the frame reactions and the routines waiting for a frame (tweens).
    virtual void FrameUpdate(World&, float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    /// Before the after-animation reactions.
    virtual void Animate(World&, float /*deltaTime*/) {}
    /// After the after-animation reactions.
    virtual void Render(World&) {}
};
} // namespace Platform
