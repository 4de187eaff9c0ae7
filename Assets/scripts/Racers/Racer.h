#pragma once
// The body of one runner, the player's or the bot's: runs along its track's lateral path every
// physics step, takes hits (dizzy, pushed back, invulnerable with a blink, frozen), shows a
// ragdoll after a hit and dances or loses at the end of the race. Player and Opponent derive
// from it. Its physics body is dynamic with every axis locked: hazards moved by code (kinematic)
// and balls then report solid contacts and triggers to it, while only the path places it.
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Render/Material.h"
#include "Platform/Tween/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Controller;
class Obstacle;
class RacerRagdoll;
class SkinAssemble;

namespace Platform
{
class Animator;
class BodyRenderer;
class Collider;
class Collision;
class Rigidbody;
} // namespace Platform

class Racer : public Platform::Component
{
public:
    // Animation layers and the states the body plays on them.
    static constexpr int BodyLayer = 0;
    static constexpr int ArmsLayer = 1;
    static constexpr const char* LegsRunState = "Legs_Run";
    static constexpr const char* EmptyState = "Empty";
    static constexpr const char* ImpactState = "Impact";
    static constexpr const char* DanceState = "Dance";
    static constexpr const char* LoseState = "Lose";
    static constexpr const char* ArmsUpState = "Arms_Up";
    static constexpr const char* ArmsDownState = "Arms_Down";
    static constexpr const char* ArmsThrowState = "Arms_Throw";
    static constexpr const char* ArmsUpFixeState = "Arms_Up_Fixe";

    Racer();
    ~Racer() override;

    // --- Fields (scene data where noted) ---
    Platform::Handle<::Controller> m_controller;
    std::shared_ptr<const Game::Data::MovementData> m_data;
    float m_currentSpeed = 0.f;
    /// Written by the conveyor belt the runner stands on.
    float SpeedFromTapis = 0.f;
    bool m_run = false;
    bool m_pushedBack = false;
    bool m_isDizzy = false;
    bool m_isInvulnerable = false;
    bool m_isFreeze = false;
    std::optional<bool> m_isWinner;
    bool m_spinning = false;
    float m_danceRotationSens = 1.f;
    float m_danceSpeed = 30.f;
    float m_danceMaxAngle = 60.f;
    std::shared_ptr<BoolEvent> m_EventOnCrossLine; // scene data
    /// Template of the RacerRagdoll spawned on a hit; scene data.
    std::string m_RagdollPrefab;
    Platform::Handle<SkinAssemble> m_skinAssemble;       // scene data
    std::shared_ptr<Platform::Material> m_invincibleMat; // scene data
    Platform::Handle<Platform::Rigidbody> m_rigidbody;
    Platform::Handle<Platform::BodyRenderer> m_meshRenderer;
    std::shared_ptr<Platform::Material> m_initialMat;
    Platform::Handle<Platform::Animator> m_animator;
    int32_t m_limiteGlassBall = 3;
    int32_t nbTouches = 0;
    float m_boostTimer = 0.f;
    Platform::AnimationCurve xPosCurve;
    Platform::AnimationCurve yAngleCurve;
    Platform::AnimationCurve speedFactorCurve;

    // --- Read-only state ---
    const std::shared_ptr<const Game::Data::MovementData>& Data() const { return m_data; }
    float CurrentSpeed() const { return m_currentSpeed; }
    bool Run() const { return m_run; }
    bool PushedBack() const { return m_pushedBack; }
    bool IsDizzy() const { return m_isDizzy; }
    bool IsFreeze() const { return m_isFreeze; }
    bool CanRun() const { return !m_pushedBack && !m_isDizzy && !m_isFreeze; }
    /// Also true once the race is decided: both runners are then immune.
    bool IsInvulnerable() const { return m_isInvulnerable || m_isWinner.has_value(); }
    /// The blink of the running invulnerability; not active when none runs.
    const Platform::TweenHandle& BlinkTween() const { return m_blinkTween; }

    // --- Engine reactions and overridable operations, in slot order ---
    void Awake() override;
    void OnDestroy() override;
    virtual void OnStateChanged(GameState _newState, GameState _previousState);
    void Start() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    /// Resets the runner for a new level.
    virtual void Init();
    void FixedUpdate() override;
    /// Raised by the finish line; true when the runner that crossed is the player.
    virtual void OnCrossLine(bool _playerWin);
    virtual void Move();
    virtual void ComputeSpeed();
    /// A hit with the durations of `_obstacle` (the Default entries when there is none).
    virtual void GetTouched(const Platform::Vector3& _impulse, Obstacle* _obstacle);
    virtual void GetTouched(const Platform::Vector3& _impulse, float _dizzyDuration,
                            float _invulnerableDuration);
    /// Slides the runner back to just behind _FinalZ.
    virtual void PushBack(float _FinalZ);
    virtual void SetRun(bool _run, bool _changeAnim);
    virtual void SetIsRagdoll(bool _active);
    virtual void SetIsDissy(bool _isDizzy);
    virtual void SetLose();

    // --- Operations ---
    /// Replaces the three path curves by empty ones.
    void InitAnimationCurve();
    /// Appends a lateral waypoint; keys come in increasing z.
    void AddXPosKeyframe(float _z, float _x);
    void SetMovementData(std::shared_ptr<const Game::Data::MovementData> _data) { m_data = std::move(_data); }
    void SetIsFreeze(bool _isFreeze);
    void SetPushedBack(bool _pushedBack);
    /// The victory sequence.
    virtual void SetDance();
    void SetSkin(SkinAssemble* _skinAssemble, bool _instantiate);
    void BecomeInvulnerable(float _duration);
    void ResetAnim();
    void PlayCrossFadeAnimation(std::string_view _stateName, float _normalizedTransitionDuration, int _layer,
                                float _normalizedTimeOffset = 0.f);
    /// Spawns the ragdoll for `_duration` seconds; none when there is no ragdoll template.
    RacerRagdoll* NewRagdoll(float _duration);

protected:
    /// The movement tuning, or the defaults while none is set.
    const Game::Data::MovementData& Movement() const;
    /// Moves along the path by `distance` of speed × time (Move's steps 2 and 3).
    void Advance(float _speedTimesTime);

    Platform::Routine AnimatePushedBack(float _FinalZ);
    Platform::Routine SlowDown();
    Platform::Routine TurnRacer();
    Platform::Routine DecreaseNbTouches();

private:
    void Subscribe();
    void Unsubscribe();

    Platform::TweenHandle m_blinkTween;
    bool m_subscribed = false;
};
