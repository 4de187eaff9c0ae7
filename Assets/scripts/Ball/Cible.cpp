/*
 * Turns ball contacts into scored hits and shows the target's state. OnCollisionEnter passes the
 * tag and first contact point to Hit, which filters them, judges perfection against the centre
 * point, tells the listeners, then plays the effect and sounds. Awake sets the perfect radius and
 * the table of animation names that state changes rely on, so it must run before states can be
 * shown.
 */
#include "Assets/scripts/Ball/Cible.h"

#include "Assets/QuenloPackages/Tech/ExtendedAction.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"

#include <glm/geometric.hpp>

namespace
{
// Hit compares these with the ball's tag exactly; a ball with another tag is ignored.
constexpr const char* PlayerBall = "ball_player";
constexpr const char* OpponentBall = "ball_opponent";
constexpr float DestroyPolling = 0.1f;
const Platform::Vector3 SmallCenterScale(0.5f, 0.26f, 0.5f);
} // namespace

void Cible::Awake()
{
    m_AnimationStates = {{TargetState::Idle, "Target_idle"},
                         {TargetState::Bumped, "Target_bump"},
                         {TargetState::Targeted, "Target_Targeted"},
                         {TargetState::Tutorial, "Target_Tutorial"},
                         {TargetState::TutorialNoTarget, "Target_TutorialNoTarget"}};
    m_Animator = Platform::Handle<Platform::Animator>(GetGameObject().GetComponent<Platform::Animator>());
    // The easier variant returns early, so the centre visual keeps its scene scale and only the
    // other variant shrinks it.
    if (RemoteConfigLoader::ABTestingConfig.easierPerfect)
    {
        m_PerfectRadius = EasierPerfectRadius;
        return;
    }
    if (Platform::Transform* visual = m_CenterVisual.Get())
        visual->SetLocalScale(SmallCenterScale);
    m_PerfectRadius = PerfectRadius;
}

void Cible::Start()
{
    const bool shown = RemoteConfigLoader::ABTestingConfig.improveVisual;
    for (const Platform::Handle<Platform::ParticleSystem>& fx : {m_fxHit, m_fxPerfectHit})
        if (Platform::ParticleSystem* system = fx.Get())
            system->GetGameObject().SetActive(shown);
}

void Cible::SetState(TargetState value)
{
    if (value == m_State)
        return;
    // The state is stored even when m_drawAiming is off. Setting the same state again returns
    // above, so turning the flag on later does not by itself show the stored state.
    m_State = value;
    if (m_drawAiming)
        SetAnimationTo(value);
}

void Cible::SetAnimationTo(TargetState _State)
{
    Platform::Animator* animator = m_Animator.Get();
    auto name = m_AnimationStates.find(_State);
    // A state with no entry in the table leaves the current animation playing.
    if (animator && name != m_AnimationStates.end())
        animator->Play(name->second);
}

void Cible::SetColorTo(const Platform::Color& _Color)
{
    for (const Platform::Handle<Platform::MeshRenderer>& handle : m_CibleColor)
        if (Platform::MeshRenderer* renderer = handle.Get())
            renderer->GetMaterial().SetMainColor(_Color);
}

void Cible::Destroy(float _Delay)
{
    // The delayed action captures a handle instead of this, so it can run after the target is gone
    // and then does nothing.
    Platform::Handle<Platform::GameObject> self(&GetGameObject());
    QuenloPackages::Tech::ExtendedAction::Delay(
        [self]
        {
            if (Platform::GameObject* go = self.Get())
                go->SetActive(false);
        },
        _Delay)
        .Frequency(DestroyPolling)
        .Begin();
}

Platform::Vector3 Cible::PerfectPoint() const
{
    // Without a centre transform the target's own position serves as the perfect point.
    if (const Platform::Transform* center = m_Center.Get())
        return center->Position();
    return GetTransform().Position();
}

Platform::Vector2 Cible::ScreenPerfectPos() const
{
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera)
        return Platform::Vector2(0.f);
    const Platform::Vector3 screen = camera->WorldToScreenPoint(PerfectPoint());
    return Platform::Vector2(screen.x, screen.y);
}

Platform::Vector2 Cible::ScreenPerfectPosPercent01() const
{
    return InputManager::RealScreenToPercentPos(ScreenPerfectPos());
}

bool Cible::IsPerfect(const Platform::Vector3& _contactPoint, bool _playerBall) const
{
    if (!_playerBall)
        return false;
    const Platform::Vector3 p = PerfectPoint();
    // The contact takes the centre's Z, so only X and Y count. With a radius of 0.1, an offset of
    // (0.06, 0.07) is about 0.092 away and perfect, while (0.08, 0.08) is about 0.113 away and is
    // not.
    return glm::distance(Platform::Vector3(_contactPoint.x, _contactPoint.y, p.z), p) < m_PerfectRadius;
}

void Cible::OnCollisionEnter(const Platform::Collision& collision)
{
    Hit(collision.Tag(), collision.GetContact(0).point, &collision);
}

void Cible::Hit(const std::string& _ballTag, const Platform::Vector3& _contactPoint,
                const Platform::Collision* _collision)
{
    const bool playerBall = _ballTag == PlayerBall;
    // Filtering comes first, so an ignored ball triggers no animation, event or sound.
    if ((!playerBall && _ballTag != OpponentBall) || isInactive)
        return;
    // The hit lives on this stack frame, so a listener that needs it later must copy the values it
    // wants.
    HitInfo hit(this, _collision);
    if (Platform::Animator* animator = m_Animator.Get())
        animator->SetTrigger(BumpTrigger);
    if (playerBall)
    {
        hit.m_Team = 1;
        HapticManager::TargetTouched();
    }
    // Team and perfection must be filled in before the listeners are called, since they read them
    // from the hit.
    hit.m_IsPerfectHit = IsPerfect(_contactPoint, playerBall);
    OnTargetHit.Invoke(hit);
    OnAnyTargetHit.Invoke(hit);
    if (Platform::ParticleSystem* fx = (hit.m_IsPerfectHit ? m_fxPerfectHit : m_fxHit).Get())
        fx->Play();
    // A target without an obstacle still reports its hit and plays its effect, but makes none of
    // the sounds below, not even the perfect one.
    const ::Obstacle* obstacle = Obstacle();
    SoundManager* sound = SoundManager::control.Get();
    if (!obstacle || !sound)
        return;
    // Shared is tested first, so playerTrack has no say for a shared obstacle.
    if (obstacle->ObstacleType == ObstacleType::Shared)
        sound->TargetSharedTouched();
    else if (obstacle->playerTrack)
        sound->TargetPlayerTouched();
    else
        sound->TargetOpponentTouched();
    if (hit.m_IsPerfectHit)
        sound->Perfect();
}
