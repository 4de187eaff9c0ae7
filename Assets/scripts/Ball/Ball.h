#pragma once
// A thrown ball. Held in a runner's hand (kinematic, maybe spinning), then launched along a
// Trajectory with gravity off, steering its body from point to point every physics step at a
// speed that eases with the slope; free under gravity once the path ends or at its first
// contact. A contact while held, or an unlaunched ball hitting a runner, makes that runner's
// controller lose its ball.
#include "Assets/scripts/Ball/Trajectory.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

#include <optional>
#include <vector>

namespace Platform
{
class Animator;
class Collision;
class GameObject;
class Rigidbody;
} // namespace Platform

class Ball : public Platform::Component
{
public:
    /// Degrees the code spin turns the ball about its local X every physics step.
    static constexpr float SpinStepDegrees = 8.f;
    /// Spin torque of a free launch.
    static constexpr float FreeLaunchTorque = 40.f;

    // --- Fields (scene data where noted) ---
    Platform::Handle<Platform::Rigidbody> m_RigidBody;
    /// The ball is a fever ball; scene data.
    bool m_isfever = false;
    /// Trail shown when a fever ball is thrown during the race; scene data.
    Platform::Handle<Platform::GameObject> m_throwParticule;

    /// Has been launched along a path (it is then never launched again).
    bool Launched() const { return m_Trajectory.has_value(); }
    /// The path being followed, or none.
    const Trajectory* FollowedTrajectory() const { return m_Trajectory ? &*m_Trajectory : nullptr; }
    /// The path-following routine is running.
    bool FollowingPath() const { return m_FollowPathRoutine.Running(); }
    bool IsBallRotating() const { return m_IsBallRotating; }
    void SetIsBallRotating(bool _rotating) { m_IsBallRotating = _rotating; }

    // --- Engine reactions and overridable operations, in slot order ---
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    /// Launches the ball along the path at `_Speed` world units per second; detach it from the
    /// hand first.
    virtual void ShootBallTrajectory(const Trajectory& _Trajectory, float _Speed);
    /// Launches the ball as a free body with that velocity, gravity as the body has it.
    virtual void ShootBallTrajectory(const Platform::Vector3& _InitialVelocity);

    void FixedUpdate() override;

    /// The speed the path-follower eases towards on a heading `_direction` (unit):
    /// 0.8 × speed plus 0.2 × speed × its rise.
    static float TargetSpeed(float _Speed, const Platform::Vector3& _direction);

protected:
    /// The ball spins by code while held; scene data.
    bool m_IsBallRotating = false;
    Platform::Handle<Platform::Animator> m_Animator;
    Platform::RoutineHandle m_FollowPathRoutine;

    /// Follows `_path` (the trajectory's detailed path) from its first point on.
    Platform::Routine FollowPath(std::vector<Platform::Vector3> _path, float _Speed);

private:
    /// Ends the flight along the path: gravity on.
    void OnPathComplete();

    std::optional<Trajectory> m_Trajectory;
};
