/*
 * Moves a ball from being held to following a sampled path or flying free. A path launch stores
 * the trajectory, which marks the ball as launched from then on, and starts a routine that steers
 * the body's velocity once per physics step. Reaching the end or touching something hands the ball
 * back to gravity. A free launch stores no trajectory, so a later contact is treated as that of an
 * unlaunched ball. Awake has to run before either launch, as it caches the body both use.
 */
#include "Assets/scripts/Ball/Ball.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

using Platform::Vector3;

namespace
{
// Share of the speed kept whatever the slope, and share that follows the rise.
constexpr float FlatShare = 0.8f;
constexpr float SlopeShare = 0.2f;
// How fast the flight speed eases towards its target, per second.
constexpr float SpeedEasing = 3.f;
} // namespace

void Ball::Awake()
{
    Platform::GameObject& go = GetGameObject();
    m_RigidBody = Platform::Handle<Platform::Rigidbody>(go.GetComponent<Platform::Rigidbody>());
    m_Animator = Platform::Handle<Platform::Animator>(go.GetComponent<Platform::Animator>());
}

void Ball::Start()
{
    // An enabled animator could write over the rotation that FixedUpdate sets.
    if (m_IsBallRotating)
        if (Platform::Animator* animator = m_Animator.Get())
            animator->SetEnabled(false);
    if (Platform::GameObject* trail = m_throwParticule.Get())
        trail->SetActive(false);
}

void Ball::FixedUpdate()
{
    if (!m_IsBallRotating)
        return;
    Platform::Transform& t = GetTransform();
    // Multiplying on the right turns the ball about its own X axis; at 8 degrees a step, a full
    // turn takes 45 steps.
    t.SetRotation(t.Rotation() * Platform::Math::AngleAxis(SpinStepDegrees, Vector3(1.f, 0.f, 0.f)));
}

void Ball::OnCollisionEnter(const Platform::Collision& collision)
{
    if (Controller* holder = GetGameObject().GetComponentInParent<Controller>())
        holder->LoseBall(true);
    if (Launched())
    {
        // The routine is stopped before gravity returns, or its next step would replace the
        // falling velocity with the path's.
        if (m_FollowPathRoutine.Running())
            StopRoutine(m_FollowPathRoutine);
        OnPathComplete();
        return;
    }
    if (Controller* runner = collision.GetGameObject().GetComponentInParent<Controller>())
        runner->LoseBall(true);
}

void Ball::ShootBallTrajectory(const Trajectory& _Trajectory, float _Speed)
{
    m_IsBallRotating = false;
    m_Trajectory = _Trajectory;
    GetTransform().SetPosition(_Trajectory.InitialPosition());
    if (Platform::Rigidbody* body = m_RigidBody.Get())
    {
        // A kinematic body ignores velocity, and gravity would pull the ball off the path between
        // steps.
        body->SetIsKinematic(false);
        body->SetUseGravity(false);
    }
    // Two routines running at once would both set the velocity of the same body.
    if (m_FollowPathRoutine.Running())
        StopRoutine(m_FollowPathRoutine);
    m_FollowPathRoutine = StartRoutine(FollowPath(_Trajectory.DetailedPath(), _Speed));
    const Master* master = Master::Instance();
    if (m_isfever && master && master->GameState() == GameState::GameMode)
        if (Platform::GameObject* trail = m_throwParticule.Get())
            trail->SetActive(true);
}

void Ball::ShootBallTrajectory(const Vector3& _InitialVelocity)
{
    m_IsBallRotating = false;
    Platform::Rigidbody* body = m_RigidBody.Get();
    if (!body)
        return;
    body->AddTorque(Vector3(0.f, 0.f, FreeLaunchTorque), Platform::ForceMode::Force);
    body->SetIsKinematic(false);
    body->SetVelocity(_InitialVelocity);
}

float Ball::TargetSpeed(float _Speed, const Vector3& _direction)
{
    // At speed 10, a level heading gives 8, straight up gives 10 and straight down gives 6.
    return _Speed * FlatShare + _Speed * SlopeShare * _direction.y;
}

Platform::Routine Ball::FollowPath(std::vector<Vector3> _path, float _Speed)
{
    Platform::Rigidbody* body = m_RigidBody.Get();
    if (body)
        body->AddTorque(Vector3(0.f, 0.f, _Speed), Platform::ForceMode::Force);
    // Index of the point that starts the current segment. A path of fewer than two points skips
    // the loop and goes straight to OnPathComplete.
    size_t i = 0;
    const size_t n = _path.size();
    float v = _Speed;
    while (i + 1 < n)
    {
        const Vector3 position = GetTransform().Position();
        // The heading is taken from the ball's real position, not from the segment, so any drift
        // is corrected at each step.
        Vector3 d = Platform::Math::Normalize(_path[i + 1] - position);
        // Every point the ball has already passed, or sits on (no heading left), is skipped in
        // this same step.
        while (glm::dot(Platform::Math::Normalize(_path[i + 1] - _path[i]), d) < 0.f || d == Vector3(0.f))
        {
            // With points at x = 0, 1 and 2 and the ball at x = 1.2, the first segment points to
            // +x but the way to its end points to -x, so the dot product is negative and the index
            // moves on.
            ++i;
            // Leaves before the next line would read past the last point.
            if (i + 1 >= n)
                break;
            d = Platform::Math::Normalize(_path[i + 1] - position);
        }
        // With a physics step of 0.02 s the speed closes 6% of the gap: from 10 towards 8 it
        // becomes 9.88.
        v = Platform::Math::Lerp(v, TargetSpeed(_Speed, d), Platform::Time::FixedDeltaTime() * SpeedEasing);
        if (i + 1 >= n)
            break;
        // The body is looked up again because it may have gone while the routine was suspended.
        body = m_RigidBody.Get();
        if (body)
            body->SetVelocity(d * v);
        co_await Platform::NextPhysicsStep();
    }
    OnPathComplete();
}

void Ball::OnPathComplete()
{
    if (Platform::Rigidbody* body = m_RigidBody.Get())
        body->SetUseGravity(true);
}
