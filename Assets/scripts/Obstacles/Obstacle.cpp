/*
 * Gives every obstacle kind its shared wiring. Awake collects the child targets and subscribes to
 * their hits, which reach the kind's own OnTargetHit override; OnDestroy undoes those
 * subscriptions. The colour methods read ObstacleActivated but do not watch it, so a kind has to
 * call SetColors again after changing the flag.
 */
#include "Assets/scripts/Obstacles/Obstacle.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/MeshRenderer.h"

Obstacle::Obstacle() = default;
Obstacle::~Obstacle() = default;

void Obstacle::Awake()
{
    m_Targets.clear();
    for (Cible* target : GetGameObject().GetComponentsInChildren<Cible>())
    {
        m_Targets.push_back(Platform::Handle<Cible>(target));
        target->Init(this);
        // The member pointer names the base method, but it is virtual, so the call lands in the
        // derived kind's override.
        target->OnTargetHit.Add(this, &Obstacle::OnTargetHit);
    }
}

void Obstacle::OnDestroy()
{
    // A target that outlives the obstacle would otherwise keep calling a destroyed object. Object
    // and method must match the pair added in Awake.
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            target->OnTargetHit.Remove(this, &Obstacle::OnTargetHit);
}

void Obstacle::CentreOnPlayerTrack(float _playerTrackX)
{
    if (ObstacleType != ::ObstacleType::Shared)
        return;
    Platform::Transform& t = GetTransform();
    const Platform::Vector3 p = t.Position();
    // With a track X of 3, a Shared obstacle at (0, 1, 40) moves to (3, 1, 40).
    t.SetPosition(Platform::Vector3(_playerTrackX, p.y, p.z));
}

bool Obstacle::ShowsTutorial(int32_t _index, bool _playerTrack, int32_t _savedLevel, bool _fixChurnLvl3and6)
{
    return _index == 0 && _savedLevel == 3 && !_playerTrack && _fixChurnLvl3and6;
}

void Obstacle::Start()
{
    const PlayDataSP* data = PlayDataSP::control.Get();
    // Without play data the level counts as 1, which never matches the tutorial's level 3.
    const int32_t level = data ? data->level : 1;
    if (!ShowsTutorial(Index(), playerTrack, level, RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6))
        return;
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            target->SetAnimationTo(TargetState::Tutorial);
}

void Obstacle::SetCiblesColors()
{
    const Platform::Color color = ObstacleActivated ? ActivatedTargetColor : DeactivatedTargetColor;
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            target->SetColorTo(color);
}

void Obstacle::SetColors()
{
    SetCiblesColors();
    const size_t index = ObstacleActivated ? 0 : 1;
    // Checked even when mR is empty, so any kind calling SetColors needs the material for its
    // current state.
    PLATFORM_CHECK_DATA(doorMat.size() > index,
                        "Obstacle " + GetGameObject().Name() + " lacks its two door materials");
    for (const Platform::Handle<Platform::MeshRenderer>& handle : mR)
        if (Platform::MeshRenderer* renderer = handle.Get())
            renderer->SetSharedMaterial(doorMat[index]);
}

// Fallback for kinds without a stun time of their own; the glass wall, for one, overrides it.
float Obstacle::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Default;
}

float Obstacle::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Default;
}
