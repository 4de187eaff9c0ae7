// The aim pass of the player's drag control: the predicted arc, its sweeps, the target lock,
// the sensitivity over a target and the compensation onto the locked target.
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/TrajectoryManager.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/Physics.h"

#include <algorithm>

using Platform::RaycastHit;
using Platform::Vector2;
using Platform::Vector3;
namespace Math = Platform::Math;

namespace
{
bool ShowsTargetState()
{
    // Either flag is enough. LockTarget and UnlockTarget both ask here, so a target is marked and
    // unmarked under the same condition.
    return RemoteConfigLoader::ABTestingConfig.easyAiming || RemoteConfigLoader::VisualConfig.VisualAiming;
}

// Null stands both for a hit without a collider and for an object that carries no Cible; callers
// then treat the hit as a plain obstacle.
Cible* TargetOf(const RaycastHit& hit)
{
    return hit.collider ? hit.collider->GetGameObject().GetComponent<Cible>() : nullptr;
}
} // namespace

// One pass predicts the arc from the current touch, then hands it to the obstacle sweep or, while
// a target is locked under compensation, to the pass that bends it. During autoshoot the sweep
// runs even with a lock.
void PlayerController::Aim()
{
    const ABTestingConfig& flags = RemoteConfigLoader::ABTestingConfig;
    if (flags.tapControl)
        return;
    const ::InputType* input = CurrentInput();
    PLATFORM_ASSERT(input);
    m_ballVelocity = DefineBallVelocity(input->EstimatedCurrentAim());
    // Hiding the preview also empties m_CurrentTrajectory, so this has to come before the new arc
    // is stored.
    DisplayTrajectory(false, {}, false);
    m_CurrentTrajectory = GetTrajectory(static_cast<int>(m_dotsVisual.size()));
    Cible* locked = m_lastTarget.Get();
    if (flags.aimCompensation && locked && !m_autoshoot)
        CompensationPass(*locked);
    else
        CollisionPass();
}

void PlayerController::CollisionPass()
{
    RaycastHit hit;
    Trajectory& arc = *m_CurrentTrajectory;
    if (!OnTrajectoryCollision(arc, hit))
    {
        if (m_PreviousCollision.Get())
        {
            m_PreviousCollision = {};
            OnTrajectoryCollisionExit(arc);
        }
        OnTrajectoryNoCollision(arc);
        return;
    }
    Platform::GameObject* hitObject = &hit.collider->GetGameObject();
    if (m_PreviousCollision.Get() == hitObject)
        OnTrajectoryCollisionStay(arc, hit);
    else
    {
        // Exit first, even when nothing was hit before: the old lock goes before the new one.
        OnTrajectoryCollisionExit(arc);
        OnTrajectoryCollisionEnter(arc, hit);
    }
    m_PreviousCollision = Platform::Handle<Platform::GameObject>(hitObject);
    // A copy, because DisplayTrajectory may empty m_CurrentTrajectory, which owns the path.
    const std::vector<Vector3> path = m_CurrentTrajectory->Path();
    DisplayTrajectory(true, path, true);
}

// No sweep happens here: the lock holds until the runner's heading or the ghost ball's distance
// breaks it, after which the next Aim goes back to CollisionPass.
void PlayerController::CompensationPass(Cible& _target)
{
    TrajectoryManager* paths = TrajectoryManager::Instance();
    Platform::Transform* ghost = m_ghostBall.Get();
    PLATFORM_ASSERT(paths && ghost);
    // Must read the predicted arc before the next statement replaces it, since the apex height
    // comes from that arc.
    RecordTrajectoryData(*m_CurrentTrajectory, _target);
    const TrajectoryData& d = m_CurrentTrajectoryData;
    m_CurrentTrajectory = paths->NewTrajectory(d.StartPoint, d.EndPoint, d.TopPoint, d.DotSpacing,
                                               CompensationPreviewPrecision, false);
    SetGhostBallActive(true);
    if (const InputDeltaSensitivity* delta = DeltaInput())
    {
        // The finger moves the ghost ball in the plane facing the target: x along its sideways
        // axis, y along its upward one. A DeltaMove of (0.1, 0) shifts the ball by 0.5 units. The
        // end point was recorded before this shift, so the arc catches up one pass later.
        const Platform::Quaternion facing = Math::LookRotation(_target.GetTransform().Forward(), Math::Up);
        const Vector2 move = delta->DeltaMove();
        ghost->SetPosition(ghost->Position() + CompensationGhostMove * (move.x * (facing * Math::Right) +
                                                                        move.y * (facing * Math::Up)));
    }
    if (const Racer* racer = m_racer.Get())
    {
        const Platform::Transform& runner = racer->GetTransform();
        const Vector3 towards = Math::Normalize(_target.GetTransform().Position() - runner.Position());
        // A dot below 0.4 means the target is more than about 66 degrees off the runner's forward
        // direction. Either test alone drops the lock.
        if (glm::dot(runner.Forward(), towards) < CompensationMinHeadingDot ||
            glm::distance(ghost->Position(), _target.PerfectPoint()) > CompensationMaxGhostDistance)
            UnlockTarget();
    }
    const std::vector<Vector3> path = m_CurrentTrajectory->Path();
    DisplayTrajectory(true, path, true);
}

// The ghost ball has to be in place before this call, as it gives both the end point and the
// horizontal position of the apex.
void PlayerController::RecordTrajectoryData(const Trajectory& _arc, const Cible& _target)
{
    const Platform::Transform* ghost = m_ghostBall.Get();
    PLATFORM_ASSERT(ghost);
    m_CurrentTrajectoryData.StartPoint = HandPosition();
    m_CurrentTrajectoryData.TopPoint = GetTopPoint(_arc, _target);
    m_CurrentTrajectoryData.EndPoint = ghost->Position();
    m_CurrentTrajectoryData.DotSpacing = _arc.PointSpacing();
    m_CurrentTrajectoryData.InitVelocity = m_ballVelocity;
}

Trajectory PlayerController::GetTrajectory(int _resolution) const
{
    const float dots = NbrDots();
    PLATFORM_ASSERT(dots > 0.f, Trajectory(HandPosition(), {}, {}, Vector3(0.f), 0.f));
    const Vector3 start = HandPosition();
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(std::max(_resolution, 0)));
    Vector3 highest(0.f);
    float time = 0.f;
    for (int i = 0; i < _resolution; ++i)
    {
        const float fi = static_cast<float>(i);
        // Time grows evenly with the index. With the default spacings and 14 dots each step is
        // 0.05 + 0.7 / 14 = 0.1 s, so point 0 is the hand and point 10 lies 1 s ahead, 4.905 units
        // below the straight line.
        time = m_dotSpacingRatio * fi + m_dotSpacing * fi / dots;
        const Vector3 p = start + m_ballVelocity * time + Vector3(0.f, -4.905f * time * time, 0.f);
        if (p.y > highest.y)
            highest = p;
        points.push_back(p);
    }
    std::vector<Vector3> detailed = points;
    return Trajectory(start, std::move(points), std::move(detailed), highest, time);
}

void PlayerController::DisplayTrajectory(bool _dotsState, const std::vector<Vector3>& _positions,
                                         bool _ghostBallState)
{
    SetGhostBallActive(_ghostBallState);
    const bool shown = _dotsState && !_positions.empty();
    if (Platform::Transform* parent = m_dotsParent.Get())
        parent->GetGameObject().SetActive(shown);
    if (!shown)
    {
        // Hiding doubles as dropping the arc, so references into m_CurrentTrajectory die here. An
        // empty position list ends up here too, even with _dotsState true.
        m_CurrentTrajectory.reset();
        return;
    }
    // Dot 0 sits in the hand; the scene decides whether it shows.
    for (size_t j = 1; j < m_dotsVisual.size(); ++j)
    {
        Platform::GameObject* dot = m_dotsVisual[j].Get();
        if (!dot)
            continue;
        const bool used = j < _positions.size();
        dot->SetActive(used);
        if (used)
            dot->GetTransform().SetPosition(_positions[j]);
    }
}

bool PlayerController::OnTrajectoryCollision(Trajectory& _trajectory, RaycastHit& _hit) const
{
    _hit = RaycastHit{};
    const std::vector<Vector3>& path = _trajectory.Path();
    const Platform::GameObject* firstDot = m_dotsVisual.empty() ? nullptr : m_dotsVisual.front().Get();
    if (path.empty() || !firstDot)
        return false;
    const float radius = firstDot->GetTransform().LocalScale().x;
    const Platform::LayerMask mask = Platform::Layers::MaskOf(Platform::Layers::Default);
    std::vector<Vector3> kept{path.front()};
    const size_t count = std::min(path.size(), m_dotsVisual.size());
    // Each segment starts where the last one ended, so the sweep follows the arc without gaps. A
    // hit between points 3 and 4 leaves points 0 to 3.
    for (size_t i = 1; i < count; ++i)
    {
        const Vector3 step = path[i] - path[i - 1];
        const float length = glm::length(step);
        if (Platform::Physics::SphereCast(path[i - 1], radius, step, _hit, length, mask,
                                          Platform::QueryTriggerInteraction::Ignore))
        {
            std::vector<Vector3> detailed = kept;
            // The local path refers into _trajectory and must not be read after this assignment.
            // The highest point and the spacing are carried over from the full arc, even when the
            // cut falls before its apex.
            _trajectory = Trajectory(_trajectory.InitialPosition(), std::move(kept), std::move(detailed),
                                     _trajectory.HighestPathPoint(), _trajectory.PointSpacing());
            return true;
        }
        kept.push_back(path[i]);
    }
    _hit = RaycastHit{};
    return false;
}

void PlayerController::OnTrajectoryCollisionEnter(const Trajectory& _trajectory, const RaycastHit& _hit)
{
    SetGhostBallActive(true);
    // The ghost ball moves first because RecordTrajectoryData takes the end point from it.
    if (Platform::Transform* ghost = m_ghostBall.Get())
        ghost->SetPosition(_hit.point);
    Cible* target = TargetOf(_hit);
    if (!target)
        return;
    LockTarget(*target);
    // A throw right after this lock must not use an older corrected arc.
    RecordTrajectoryData(_trajectory, *target);
    if (RemoteConfigLoader::ABTestingConfig.easyAiming)
        HapticManager::LockTarget();
}

void PlayerController::OnTrajectoryCollisionStay(const Trajectory& /*_trajectory*/, const RaycastHit& _hit)
{
    SetGhostBallActive(true);
    if (const Cible* target = TargetOf(_hit))
        if (RemoteConfigLoader::ABTestingConfig.easyAiming)
            if (InputDeltaSensitivity* delta = DeltaInput())
                AdaptAimSensitivityOverTarget(*target, *delta, _hit);
    if (Platform::Transform* ghost = m_ghostBall.Get())
        ghost->SetPosition(_hit.point);
}

void PlayerController::OnTrajectoryCollisionExit(const Trajectory& /*_trajectory*/)
{
    // Sensitivity goes back to its initial value along with the lock, otherwise the next aim would
    // keep the factor of the target just left.
    if (RemoteConfigLoader::ABTestingConfig.easyAiming)
        if (InputDeltaSensitivity* delta = DeltaInput())
            ResetAimSensitivity(*delta);
    UnlockTarget();
}

void PlayerController::OnTrajectoryNoCollision(const Trajectory& _trajectory)
{
    const std::vector<Vector3> path = _trajectory.Path();
    DisplayTrajectory(true, path, false);
}

void PlayerController::LockTarget(Cible& _target)
{
    UnlockTarget();
    m_lastTarget = Platform::Handle<Cible>(&_target);
    if (ShowsTargetState())
        _target.SetState(TargetState::Targeted);
}

void PlayerController::UnlockTarget()
{
    Cible* target = m_lastTarget.Get();
    if (!target)
        return;
    if (ShowsTargetState())
        target->SetState(TargetState::Idle);
    // Cleared whether or not the states are shown, because Aim picks the compensation pass by this
    // handle.
    m_lastTarget = {};
}

// Compares the finger's movement with the offset to the sweet spot in world x and y. Moving
// towards it gives 1.2. The first pass away after that, or with a still finger, drops to 0.2 plus
// the frame time, then climbs by one per second up to 1: at 0.02 s per frame, 0.22, 0.24 and so
// on. From a factor of 1, moving away leaves it at 1.
void PlayerController::AdaptAimSensitivityOverTarget(const Cible& _target, InputDeltaSensitivity& _inputType,
                                                     const RaycastHit& _hit)
{
    const Vector3 offset = _target.PerfectPoint() - _hit.point;
    float factor = TowardsSweetSpotFactor;
    if (glm::dot(_inputType.RawDeltaMove01(), Vector2(offset.x, offset.y)) <= 0.f)
    {
        const float from = m_sensitivityFactor > 1.f ? AwayFromSweetSpotFactor : m_sensitivityFactor;
        factor = std::clamp(from + Platform::Time::DeltaTime(), AwayFromSweetSpotFactor, 1.f);
    }
    m_sensitivityFactor = factor;
    // Scaled from the initial sensitivity each time, so factors do not compound over frames.
    _inputType.SetSensitivity(_inputType.InitialSensitivity() * factor);
}

void PlayerController::ResetAimSensitivity(InputDeltaSensitivity& _inputType)
{
    _inputType.SetSensitivity(_inputType.InitialSensitivity());
    m_sensitivityFactor = 1.f;
}

Vector3 PlayerController::GetTopPoint(const Trajectory& _physicalTrajectory, const Cible& _lastTarget) const
{
    const std::vector<Vector3>& path = _physicalTrajectory.Path();
    const Platform::Transform* ghost = m_ghostBall.Get();
    const Racer* racer = m_racer.Get();
    PLATFORM_ASSERT(!path.empty() && ghost && racer, Vector3(0.f));
    const Vector3 hand = HandPosition();
    const Vector3 m1 = 0.5f * (ghost->Position() + hand);
    const Vector3 m2 = 0.5f * (_lastTarget.PerfectPoint() + hand);
    const Vector3 r = Math::Normalize(m2 - racer->GetTransform().Position());
    float best = path.front().y;
    // The path runs outward from the hand, so the scan stops at the first point beyond the plane
    // through m2, across the line from the runner. With heights 1, 1.8 and 2.2 before that plane,
    // best is 2.2; later points are ignored however high.
    for (const Vector3& p : path)
    {
        if (glm::dot(r, Math::Normalize(p - m2)) > 0.f)
            break;
        best = std::max(best, p.y);
    }
    return Vector3(m1.x, best, m1.z);
}
