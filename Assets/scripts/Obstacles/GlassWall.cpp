/*
 * Shatters the pane at most once, whether a target hit or an entering racer comes first. Both
 * paths meet in Break, where ObstacleActivated acts as the latch, the two models are swapped and
 * the fade starts on the material copy made in Awake. A racer then also goes through Crash, a
 * routine that stops it, waits out the stun and lets it run again.
 */
#include "Assets/scripts/Obstacles/GlassWall.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/GlassFade.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshRenderer.h"

void GlassWall::Awake()
{
    Obstacle::Awake();
    instancedMaterial = pieceRefMaterial ? pieceRefMaterial->Clone() : nullptr;
    // All pieces share the one copy, so changing its opacity once fades them together.
    if (Platform::GameObject* broken = brokenWall.Get())
        for (Platform::Transform* piece : broken->GetTransform().Children())
            if (auto* renderer = piece->GetGameObject().GetComponent<Platform::MeshRenderer>())
                renderer->SetSharedMaterial(instancedMaterial);
    // Must be set before Start, whose SetColors then picks red targets and doorMat[0].
    ObstacleActivated = true;
}

void GlassWall::Start()
{
    Obstacle::Start();
    SetColors();
}

void GlassWall::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    if (_HitInfo.m_Target)
        _HitInfo.m_Target->Destroy(0.1f);
    Break();
}

float GlassWall::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.GlassWall;
}

float GlassWall::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.GlassWall;
}

void GlassWall::Break()
{
    if (!ObstacleActivated)
        return;
    // Cleared before the swap, so a repeated call returns at the guard and cannot start a second
    // fade.
    ObstacleActivated = false;
    ObstacleBroken = true;
    if (Platform::GameObject* intact = unbrokenWall.Get())
        intact->SetActive(false);
    if (Platform::GameObject* broken = brokenWall.Get())
        broken->SetActive(true);
    if (SoundManager* sound = SoundManager::control.Get())
        sound->GlassBreaking();
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            if (auto* box = target->GetGameObject().GetComponent<Platform::BoxCollider>())
                box->SetEnabled(false);
    StartRoutine(GlassFade::Run(instancedMaterial, brokenWall));
}

void GlassWall::OnRacerEnter(Racer* _racer)
{
    Break();
    m_racerIn = Platform::Handle<Racer>(_racer);
    // The routine gets its own copy of the handle and keeps to this racer even if m_racerIn
    // changes while it waits.
    StartRoutine(Crash(m_racerIn));
}

Platform::Routine GlassWall::Crash(Platform::Handle<Racer> _racer)
{
    Racer* racer = _racer.Get();
    if (!racer)
        co_return;
    racer->SetRun(false, false);
    // Back along Z by 6: a racer at z = 50 is given 44 as its target.
    racer->PushBack(racer->GetTransform().Position().z - PushBackDistance);
    const float held = racer->Data() ? racer->Data()->StunDuration.GlassWall
                                     : Game::Data::MovementData().StunDuration.GlassWall;
    OnAnyStun.Invoke(*racer, this, held);
    co_await Platform::WaitSeconds(held);
    // Resolved again because the racer may have been destroyed during the wait.
    if (Racer* still = _racer.Get())
        still->SetRun(true, false);
    m_racerIn = Platform::Handle<Racer>();
}
