/*
 * Specialises the shared runner for the player. State changes decide whether it runs and which
 * speed rule applies: the base one in the race, or a profile computed from z alone in finish mode.
 * That profile needs the z recorded at the state change and two shared values, the stretch length
 * and the last wall. Target hits arrive through an event shared by all targets, which ties the
 * subscription to the player's lifetime.
 */
#include "Assets/scripts/Racers/Player.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

void Player::Awake()
{
    Racer::Awake();
    if (!m_hitSubscribed)
    {
        Cible::OnAnyTargetHit.Add(this, &Player::AnyTargetHit);
        m_hitSubscribed = true;
    }
}

void Player::OnDestroy()
{
    Racer::OnDestroy();
    // The event is static and outlives this runner, so a handler left in it would be called on a
    // destroyed object.
    if (m_hitSubscribed)
    {
        Cible::OnAnyTargetHit.Remove(this, &Player::AnyTargetHit);
        m_hitSubscribed = false;
    }
}

void Player::OnStateChanged(GameState _newState, GameState /*_previousState*/)
{
    SetRun(_newState == GameState::GameMode, false);
    // The first call's outcome is read back and carried into the second, so the final request is
    // to run in race and finish mode, and otherwise to keep whatever m_run holds.
    const bool run = m_run;
    m_isFinalMode = _newState == GameState::FinishMode;
    // The stored state is still the one being left, so the finish-mode run is accepted here.
    SetRun(run || _newState == GameState::FinishMode, false);
    playerFinishLineZ = GetTransform().Position().z;
}

void Player::OnCollisionEnter(const Platform::Collision& collision)
{
    Racer::OnCollisionEnter(collision);
    if (IsInvulnerable())
        return;
    // The hazard's obstacle gives the hit's durations; a ball has none.
    const auto obstacle = [&collision] { return collision.GetGameObject().GetComponentInParent<Obstacle>(); };
    if (collision.CompareTag("ball_opponent") || collision.CompareTag("killer"))
    {
        const Platform::Rigidbody* body = collision.GetRigidbody();
        // The limit is strict: a ball at speed 2 does nothing. Without a rigidbody there is no
        // speed to test, and the contact stuns.
        if (!body || glm::length(body->Velocity()) > StunningSpeed)
            GetTouched(-collision.Impulse(), obstacle());
    }
    else if (collision.CompareTag("killer_crane"))
        GetTouched(collision.RelativeVelocity(), obstacle());
}

void Player::OnCrossLine(bool _playerWin)
{
    // A win starts nothing here, as the runner still has the finish-mode stretch to run.
    if (GetGameObject().ActiveInHierarchy() && !_playerWin)
        SetLose();
}

void Player::ComputeSpeed()
{
    if (m_isFinalMode)
        ComputeFinalSpeed();
    else
        Racer::ComputeSpeed();
}

void Player::ComputeFinalSpeed()
{
    const Game::Data::MovementData& data = Movement();
    const float z = GetTransform().Position().z;
    const float lastWallZ = m_lastWallZ ? m_lastWallZ->Value : 0.f;
    if (z < lastWallZ + 1.f)
    {
        const float length = m_finalLength ? m_finalLength->Value : 0.f;
        // A stretch of no length (too few walls for the distances) is run at once: top speed.
        const float ramp = length > 0.f ? Platform::Math::Clamp01((z - playerFinishLineZ) / length) : 1.f;
        // With base speed 10, top speed 20, a start at z 100 and a length of 50, z 125 gives a
        // ramp of 0.5 and speed 15. Past the stretch the clamp holds the top speed.
        m_currentSpeed = Platform::Math::Lerp(data.BaseSpeed, data.FinishMode.MaxSpeed, ramp);
    }
    else
    {
        // Braking is measured from the wall but begins 1 unit after it. With top speed 20, the
        // wall at 200 and a length of 10, z 201 gives 18, z 205 gives 10, and from z 210 the
        // runner stands still.
        const float braking = Platform::Math::Clamp01((z - lastWallZ) / data.FinishMode.DecelerationLength);
        m_currentSpeed = Platform::Math::Lerp(data.FinishMode.MaxSpeed, 0.f, braking);
    }
}

void Player::SetIsRagdoll(bool _active)
{
    Racer::SetIsRagdoll(_active);
    // The fever look is hidden during the ragdoll and comes back afterwards only if the fever ball
    // is still in use.
    SetFeverVisual(!_active && m_hasFever);
}

void Player::SetFeverVisual(bool _active)
{
    for (const Platform::Handle<Platform::GameObject>& fever : m_feverGameObject)
        if (Platform::GameObject* object = fever.Get())
            object->SetActive(_active);
}

void Player::SetFever(bool _isFever)
{
    SetFeverVisual(_isFever);
    SetRun(false, true);
}

void Player::AnyTargetHit(const HitInfo& _hitInfo)
{
    // Hits by other teams arrive here as well. The target is tested last but before its obstacle
    // is read.
    if (_hitInfo.m_Team != 1 || !_hitInfo.m_IsPerfectHit || !_hitInfo.m_Target)
        return;
    const Obstacle* obstacle = _hitInfo.m_Target->Obstacle();
    // The timer is set, not added to: a second perfect hit restarts the full duration instead of
    // stacking.
    if (obstacle && obstacle->HasPerfectHit())
        m_boostTimer = Movement().Boost.Duration;
}
