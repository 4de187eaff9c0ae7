/*
 * Swaps an intact tank for its broken model once and fades the pieces. ObstacleActivated is false
 * while the tank is whole and true once it has shattered, the reverse of the glass wall. Awake
 * gives the pieces one cloned material, which FadeOut later passes to the shared fade. Target hits
 * and ball contacts both lead to Break, which does the swap and then calls FadeOut.
 */
#include "Assets/scripts/Obstacles/GlassReservoir.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/GlassFade.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"

void GlassReservoir::SetStick(Platform::GameObject* _stick)
{
    m_stick = Platform::Handle<Platform::GameObject>(_stick);
}

void GlassReservoir::SetParticleSystem(Platform::ParticleSystem* _effect)
{
    m_particleSystem = Platform::Handle<Platform::ParticleSystem>(_effect);
}

void GlassReservoir::Awake()
{
    Obstacle::Awake();
    ObstacleActivated = false;
    // A clone per tank keeps one tank's fade from dimming the pieces of another. Without a source
    // material it stays null, and the fade then only waits before hiding the model.
    instancedMaterial = pieceRefMaterial ? pieceRefMaterial->Clone() : nullptr;
    Platform::GameObject* broken = brokenReservoir.Get();
    if (!broken)
        return;
    // A random turn about the vertical axis varies the directions in which the pieces fly. It is
    // set before the model is activated, because the pieces take their kick from their world pose.
    broken->GetTransform().SetRotation(
        Platform::Math::Euler(Platform::Vector3(0.f, Platform::Random::Range(0.f, 360.f), 0.f)));
    Platform::Transform* pieces = broken->GetTransform().GetChild(0);
    if (!pieces)
        return;
    for (Platform::Transform* piece : pieces->Children())
        if (auto* renderer = piece->GetGameObject().GetComponent<Platform::MeshRenderer>())
            renderer->SetSharedMaterial(instancedMaterial);
}

void GlassReservoir::Start()
{
    Obstacle::Start();
    // The effect's object is shown or hidden by the remote setting, so the tank works the same
    // either way.
    if (Platform::ParticleSystem* effect = m_particleSystem.Get())
        effect->GetGameObject().SetActive(RemoteConfigLoader::ABTestingConfig.improveVisual);
    SetColors();
}

void GlassReservoir::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    if (_HitInfo.m_Target)
        _HitInfo.m_Target->Destroy(0.1f);
    Break();
}

float GlassReservoir::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.GlassBall;
}

float GlassReservoir::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.GlassBall;
}

void GlassReservoir::Break()
{
    if (ObstacleActivated)
        return;
    // Set before anything else happens, so that a target hit and several balls arriving together
    // give one sound and one fade.
    ObstacleActivated = true;
    ObstacleBroken = true;
    if (Platform::GameObject* intact = unbrokenReservoir.Get())
        intact->SetActive(false);
    // Activating the model triggers OnEnable on its pieces, which is where they get their outward
    // kick.
    if (Platform::GameObject* broken = brokenReservoir.Get())
        broken->SetActive(true);
    if (SoundManager* sound = SoundManager::control.Get())
        sound->GlassBreaking();
    // With their boxes disabled, the targets can no longer be struck while they remain in the
    // scene.
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            if (auto* box = target->GetGameObject().GetComponent<Platform::BoxCollider>())
                box->SetEnabled(false);
    FadeOut();
}

void GlassReservoir::FadeOut()
{
    // The target's stick goes with the tank, and so does its effect.
    Platform::GameObject* stick = m_stick.Get();
    // The empty check comes first because front() on an empty vector is undefined.
    Cible* first = m_Targets.empty() ? nullptr : m_Targets.front().Get();
    // Stick and target are hidden as a pair; if either is missing, this step leaves the other as
    // it is.
    if (stick && first)
    {
        stick->SetActive(false);
        first->GetGameObject().SetActive(false);
    }
    if (Platform::ParticleSystem* effect = m_particleSystem.Get())
        effect->Stop();
    // The routine shares ownership of the material, so the clone lives at least as long as the
    // fade.
    StartRoutine(GlassFade::Run(instancedMaterial, brokenReservoir));
}
