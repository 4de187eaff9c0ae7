#pragma once
// A target on an obstacle: detects ball contacts, decides whether a hit is perfect, reports it
// to its own obstacle and then to the whole game, and shows its state through its animator.
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Ball/TargetState.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace Platform
{
class Animator;
class Collision;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace Platform

class Cible : public Platform::Component
{
public:
    static constexpr float EasierPerfectRadius = 0.3f;
    static constexpr float PerfectRadius = 0.1f;
    static constexpr const char* BumpTrigger = "bump";

    /// Raised for every hit on every target, after the target's own obstacle was told.
    static inline Platform::Delegate<const HitInfo&> OnAnyTargetHit;
    /// Raised for hits on this target; its obstacle subscribes.
    Platform::Delegate<const HitInfo&> OnTargetHit;

    // --- Fields (scene data where noted) ---
    float m_PerfectRadius = PerfectRadius;
    Platform::Handle<Platform::Transform> m_CenterVisual; // scene data
    Platform::Handle<Platform::Transform> m_Center;       // scene data
    std::map<TargetState, std::string> m_AnimationStates;
    Platform::Handle<Platform::Animator> m_Animator;
    std::vector<Platform::Handle<Platform::MeshRenderer>> m_CibleColor; // scene data
    bool m_drawAiming = true;
    Platform::Handle<Platform::ParticleSystem> m_fxHit;        // scene data
    Platform::Handle<Platform::ParticleSystem> m_fxPerfectHit; // scene data
    /// When true the target ignores balls.
    bool isInactive = false;

    /// The owning obstacle; none for a target that belongs to no obstacle.
    ::Obstacle* Obstacle() const { return m_obstacle.Get(); }
    void Init(::Obstacle* _Obstacle) { m_obstacle = Platform::Handle<::Obstacle>(_Obstacle); }

    TargetState State() const { return m_State; }
    /// A new value is stored and, with m_drawAiming, shown; the current value changes nothing.
    void SetState(TargetState value);
    /// Shows the state's animation at once without changing State().
    void SetAnimationTo(TargetState _State);
    /// Colours this target's own material instances.
    void SetColorTo(const Platform::Color& _Color);
    void ActivateEasierPerfect() { m_PerfectRadius = EasierPerfectRadius; }
    /// Deactivates the target's object after `_Delay` seconds.
    void Destroy(float _Delay);

    /// Where a hit is perfect: m_Center's world position, or the target's own.
    Platform::Vector3 PerfectPoint() const;
    Platform::Vector2 ScreenPerfectPos() const;
    /// ScreenPerfectPos with each axis from -1 to 1 across the screen.
    Platform::Vector2 ScreenPerfectPosPercent01() const;

    /// The perfect-hit rule: a player's ball whose contact lies strictly within m_PerfectRadius
    /// of the perfect point in the target's X–Y plane (depth along Z ignored).
    bool IsPerfect(const Platform::Vector3& _contactPoint, bool _playerBall) const;
    /// Reports a hit by a ball tagged `_ballTag` at `_contactPoint`; does nothing for other tags
    /// or while inactive. OnCollisionEnter feeds it.
    void Hit(const std::string& _ballTag, const Platform::Vector3& _contactPoint,
             const Platform::Collision* _collision = nullptr);

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    Platform::Handle<::Obstacle> m_obstacle;
    TargetState m_State = TargetState::Idle;
};
