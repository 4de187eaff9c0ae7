#pragma once
// The ball-throwing half of a runner, on the same object as its Racer: keeps at most one ball in
// the hand, reloads after a cooldown (counting down even while the runner is stunned), throws the
// held ball with a velocity or along a trajectory, drops it when the runner is hit, and turns the
// upper body towards the aim. PlayerController and OpponentController derive from it and decide
// when and how to throw; they enable it where they need its per-frame work.
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/TweenHandle.h"

#include <memory>
#include <string>
#include <string_view>

class Ball;
class Racer;
class Trajectory;

namespace Platform
{
class Animator;
class Transform;
} // namespace Platform

class Controller : public Platform::Component
{
public:
    /// A thrown ball is destroyed this long after the throw, wherever it is.
    static constexpr float ThrownBallLifetime = 5.f;
    /// Before that a thrown ball shrinks away, from this long after the throw, over SinkSeconds,
    /// and is then put out: a miss does not lie rolling on the track for the rest of its life.
    static constexpr float SinkDelay = 2.f;
    static constexpr float SinkSeconds = 0.8f;
    /// Speed of the controller's own path throw.
    static constexpr float TrajectoryThrowSpeed = 20.f;
    /// Speed of the held ball when it is dropped.
    static constexpr float DropSpeed = 0.9f;

    /// Raised for every throw of every runner (not for drops), after the ball left the hand.
    static inline Platform::Delegate<const Controller&> OnAnyThrow;

    // --- Fields (scene data where noted) ---
    std::shared_ptr<BoolEvent> m_eventOnCrossLine; // scene data
    /// Template name of the ball to spawn; scene data.
    std::string m_ballPrefab;
    Platform::Handle<Ball> m_currentBall;
    Platform::Handle<Racer> m_racer;
    /// The hand anchor: the held ball's parent and the origin of every throw; scene data.
    Platform::Handle<Platform::Transform> m_ballPosition;
    float m_reloadTimeRace = 0.5f;
    float m_reloadTimeFinal = 0.175f;
    float m_reloadTime = 1.f;
    float m_currentTime = 0.f;
    /// Launch velocity of the next throw.
    Platform::Vector3 m_ballVelocity{0.f};
    Platform::Handle<Platform::Animator> m_animator;     // scene data
    Platform::Handle<Platform::Transform> m_stomachBone; // scene data
    Platform::Handle<Platform::Transform> m_chestBone;   // scene data
    /// Degrees per second at which the aim yaw returns to 0 after a throw.
    float m_angleBoneSpeed = 120.f;
    bool m_controlBoneAim = false;
    bool m_controlBoneThrow = false;
    float m_angleBoneY = 0.f;

    // --- Read-only state ---
    Platform::Transform* InitialBallPosition() const { return m_ballPosition.Get(); }
    /// A ball is held.
    bool IsReady() const;
    /// The runner is neither dizzy, pushed back nor frozen (true without a runner).
    bool CanThrow() const;
    /// The running tween returning the aim yaw to 0; not active when none runs.
    const Platform::TweenHandle& BoneReturnTween() const { return m_boneReturn; }

    // --- Engine reactions and overridable operations, in slot order ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void Init();
    virtual void OnStateChanged(GameState _newState, GameState _previousState);
    virtual void OnCrossLine(bool _playerWin);
    /// Throws the held ball with m_ballVelocity; false when the runner cannot throw or holds none.
    virtual bool Shoot();
    /// Drops the held ball in a random direction; nothing when none is held.
    virtual void LoseBall(bool _playAnim);
    virtual void Throw(const Platform::Vector3& _velocity);
    virtual void Throw(const Trajectory& _trajectory);

    // --- Operations ---
    /// Counts the cooldown down, then spawns a ball once the runner can throw; call every frame.
    void Cooldown();
    /// Spawns a held ball in the hand; nothing when one is held.
    void CreateBall();
    void PlayCrossFadeAnimation(std::string_view _stateName, float _normalizedTransitionDuration, int _layer,
                                float _normalizedTimeOffset = 0.f);

    /// Turns the spine bones towards the aim yaw while the aim or the throw's return controls them.
    void LateUpdate() override;

protected:
    /// Takes the held ball out of the hand: no parent, none held, cooldown restarted; the ball,
    /// or none when none was held.
    Ball* ReleaseBall();
    /// Tells the game a ball was thrown (not dropped).
    void NotifyThrown() const;

private:
    void Subscribe();
    void Unsubscribe();

    Platform::TweenHandle m_boneReturn;
    bool m_subscribed = false;
    /// Set while LoseBall drops the ball through Throw, which then is not a throw.
    bool m_dropping = false;
};
