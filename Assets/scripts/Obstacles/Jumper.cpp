/*
 * Runs the spring as a cycle: ActivateSpring releases the plates and loads the countdown, Update
 * runs it down, and DeactivateSpring tweens the plates back. ObstacleActivated stays true until a
 * retraction completes, so the colours and further hits treat the descent as still out. The
 * component is enabled only between activation and deactivation, which keeps Update idle the rest
 * of the time.
 */
#include "Assets/scripts/Obstacles/Jumper.h"

#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"

void Jumper::Start()
{
    Obstacle::Start();
    m_collider =
        Platform::Handle<Platform::BoxCollider>(GetGameObject().GetComponent<Platform::BoxCollider>());
    SetColors();
    // Kinematic bodies ignore the pull of their springs, so the plates stay down until
    // ActivateSpring frees them.
    for (const Platform::Handle<Platform::Rigidbody>& handle : m_springBody)
        if (Platform::Rigidbody* body = handle.Get())
            body->SetIsKinematic(true);
    SetEnabled(false);
}

void Jumper::Update()
{
    m_currentTime -= Platform::Time::DeltaTime();
    // DeactivateSpring disables the component, so the countdown triggers it once per activation
    // although ObstacleActivated is still true.
    if (m_currentTime < 0.f && ObstacleActivated)
        DeactivateSpring();
}

void Jumper::OnTriggerEnter(Platform::Collider& other)
{
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>())
        m_racerIn = Platform::Handle<Racer>(racer);
}

void Jumper::OnTriggerExit(Platform::Collider& other)
{
    // Only the remembered racer clears the slot; if a second racer has entered since, the first
    // one leaving must not erase it.
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); racer && racer == m_racerIn.Get())
        m_racerIn = Platform::Handle<Racer>();
}

void Jumper::OnTargetHit(const HitInfo& /*_HitInfo*/)
{
    // A hit during the descent also lands in the first branch and restarts the retraction, since
    // the flag drops only when a tween completes.
    if (ObstacleActivated)
        DeactivateSpring();
    else
        ActivateSpring();
}

void Jumper::SetColors()
{
    SetCiblesColors();
    const size_t index = ObstacleActivated ? 0 : 1;
    PLATFORM_CHECK_DATA(doorMat.size() > index,
                        "Jumper " + GetGameObject().Name() + " lacks its two door materials");
    for (const Platform::Handle<Platform::MeshRenderer>& handle : mR)
        if (Platform::MeshRenderer* renderer = handle.Get())
            renderer->SetSharedMaterial(doorMat[index]->Clone());
}

float Jumper::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Jumper;
}

float Jumper::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Jumper;
}

void Jumper::ActivateSpring()
{
    ObstacleActivated = true;
    m_currentTime = m_resetTime;
    SetEnabled(true);
    SetColors();
    for (const Platform::Handle<Platform::Rigidbody>& handle : m_springBody)
    {
        Platform::Rigidbody* body = handle.Get();
        if (!body)
            continue;
        // The plate has to be dynamic before its spring can move it.
        body->SetIsKinematic(false);
        const Platform::SpringJoint* joint = body->GetGameObject().GetComponent<Platform::SpringJoint>();
        Platform::Rigidbody* pulled = joint ? joint->ConnectedBody() : nullptr;
        PLATFORM_CHECK_DATA(pulled,
                            "Jumper " + GetGameObject().Name() + ": a plate has no spring to pull it");
        // Moving the connected body away stretches the spring, which then pulls the plate up. For
        // a plate at height 0 the body goes somewhere between 1.85 and 2.15.
        pulled->SetPosition(body->GetTransform().Position() +
                            Platform::Vector3(0.f, Platform::Random::Range(ReachMin, ReachMax), 0.f));
    }
    Racer* racer = m_racerIn.Get();
    // The plates are already out by now, with or without a launch. A remembered racer is launched
    // only if it also passes the standing test against the jumper's own box.
    if (!racer || !Door::StandsIn(*racer, m_collider.Get()))
        return;
    const float up = Platform::Random::Range(m_forceUp.x, m_forceUp.y);
    const float right = Platform::Random::Range(m_forceRight.x, m_forceRight.y);
    const float forward = Platform::Random::Range(m_forceForward.x, m_forceForward.y);
    // The impulse is ordered sideways, up, forward as X, Y, Z; with the default ranges it is (1,
    // 10, 1).
    racer->GetTouched(Platform::Vector3(right, up, forward), this);
}

void Jumper::DeactivateSpring()
{
    m_currentTime = m_cooldownTime;
    SetEnabled(false);
    // Tweens left from an earlier descent would compete with the new ones for the same plates, and
    // their completion could end the active state early.
    for (const Platform::TweenHandle& retraction : m_retractions)
        retraction.Kill();
    m_retractions.clear();
    // The callbacks hold a handle rather than a raw pointer, because a tween may finish after the
    // jumper is gone.
    const Platform::Handle<Jumper> self(this);
    for (const Platform::Handle<Platform::Rigidbody>& handle : m_springBody)
    {
        Platform::Rigidbody* body = handle.Get();
        if (!body)
            continue;
        // Hands the plate from the physics to the tween; a dynamic body would still be pulled by
        // its spring on the way down.
        body->SetIsKinematic(true);
        // The descent lasts 0.1 s less than the cooldown, so 0.9 s with the default of 1. Every
        // plate's tween carries the same completion step, and the first to finish ends the active
        // state.
        m_retractions.push_back(
            Platform::Tween::LocalMoveY(body->GetTransform(), PlateDownY, m_cooldownTime - 0.1f)
                .OnComplete(
                    [self]
                    {
                        if (Jumper* jumper = self.Get())
                        {
                            jumper->ObstacleActivated = false;
                            jumper->SetColors();
                        }
                    }));
    }
}
