/*
 * Runs a cannon as a timer: a hit while ready starts the cool-down and a firing routine side by
 * side, and the per-frame update ends the cool-down. The enabled flag doubles as the busy state
 * that picks the door material, so it has to be set before the colours are refreshed.
 */
#include "Assets/scripts/Obstacles/CanonBlast.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"

void CanonBlast::Update()
{
    m_currentTime -= Platform::Time::DeltaTime();
    if (m_currentTime < 0.f)
    {
        SetEnabled(false);
        ObstacleActivated = false;
        SetColors();
    }
}

void CanonBlast::OnTargetHit(const HitInfo& _HitInfo)
{
    // Zero still counts as busy, so a cannon whose timer starts at 0 accepts hits only after an
    // update has taken it below zero.
    if (m_currentTime >= 0.f)
        return;
    Obstacle::OnTargetHit(_HitInfo);
    Action();
}

void CanonBlast::SetColors()
{
    SetCiblesColors();
    // The ready state needs both materials, the busy one only the first.
    const size_t index = Enabled() ? 0 : 1;
    PLATFORM_CHECK_DATA(doorMat.size() > index,
                        "Cannon " + GetGameObject().Name() + " lacks its two door materials");
    for (const Platform::Handle<Platform::MeshRenderer>& handle : mR)
        if (Platform::MeshRenderer* renderer = handle.Get())
        {
            std::vector<std::shared_ptr<Platform::Material>> materials = renderer->SharedMaterials();
            // A renderer with fewer than two slots is padded with empty materials so that slot 1
            // exists.
            if (materials.size() < 2)
                materials.resize(2);
            materials[1] = doorMat[index];
            renderer->SetSharedMaterials(std::move(materials));
        }
}

float CanonBlast::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.CanonBlast;
}

float CanonBlast::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.CanonBlast;
}

void CanonBlast::Action()
{
    // Counted from the hit, not from the last volley, so long volleys use up part of the
    // cool-down.
    m_currentTime = m_cooldownTime;
    SetEnabled(true);
    ObstacleActivated = true;
    SetColors();
    StartRoutine(Fire());
}

Platform::Routine CanonBlast::Fire()
{
    // With three volleys and an interval of 0.5, balls leave at about 0, 0.5 and 1 second; a count
    // of zero or less fires none.
    for (int32_t volley = 0; volley < m_maxShoot; ++volley)
    {
        for (const Platform::Handle<Platform::Transform>& handle : m_spawnsPosition)
        {
            const Platform::Transform* muzzle = handle.Get();
            if (!muzzle)
                continue;
            // Under the cannon, so a runner it strikes finds the cannon among the ball's
            // ancestors and takes the cannon's stun; the cannon stands still, so the ball flies free.
            Platform::GameObject* ball = Platform::Templates::Instantiate(
                m_ballPrefab, muzzle->Position(), Platform::Quaternion(1.f, 0.f, 0.f, 0.f), &GetTransform());
            if (!ball)
                continue;
            ball->SetActive(true);
            // A ball without a rigidbody gets no velocity but is still destroyed after its
            // lifetime.
            if (Platform::Rigidbody* body = ball->GetComponent<Platform::Rigidbody>())
                body->SetVelocity(muzzle->Forward() * m_speed);
            Platform::Destroy(ball, BallLifetime);
        }
        co_await Platform::WaitSeconds(m_shootInterval);
    }
}
