/*
 * Decides when and where the bot throws. Each frame either runs the action timer, when a throw is
 * possible, or the cooldown, so the two waits follow one another and never overlap. The target
 * comes from RacerIA; the aim point is scattered around it, turned into a launch velocity, and
 * left in m_ballVelocity for the inherited Shoot.
 */
#include "Assets/scripts/Racers/OpponentController.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Racers/BallisticLaunch.h"
#include "Assets/scripts/Racers/RacerIA.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"

using Platform::Vector3;

void OpponentController::SetBotBehaviour(const Game::Data::BotBehaviourData& _botBehaviourData)
{
    // A copy is kept, so the caller's record need not outlive the call.
    m_currentData = _botBehaviourData;
    if (RacerIA* ia = m_RacerIa.Get())
        ia->Init(m_playerTrans.Get(), _botBehaviourData);
}

void OpponentController::Awake()
{
    Controller::Awake();
    m_RacerIa = Platform::Handle<RacerIA>(GetGameObject().GetComponent<RacerIA>());
}

void OpponentController::Update()
{
    if (IsReady())
        SimpleBehaviourTree();
    else
        Cooldown();
}

void OpponentController::OnStateChanged(GameState _newState, GameState _previousState)
{
    Controller::OnStateChanged(_newState, _previousState);
    if (_newState == GameState::GameMode)
        SetEnabled(true);
}

void OpponentController::LoseBall(bool _playAnim)
{
    Controller::LoseBall(_playAnim);
    if (RacerIA* ia = m_RacerIa.Get())
        ia->InterruptIaThinking();
}

void OpponentController::SimpleBehaviourTree()
{
    // The fire rate scales the countdown: a reload of 2 at rate 0.5 takes 4 seconds.
    m_actionTimer -= Platform::Time::DeltaTime() * m_currentData.FireRate;
    if (m_actionTimer > 0.f)
        return;
    const RacerIA* ia = m_RacerIa.Get();
    // Without a target ShootOn returns before the reload, so the timer stays run down and the bot
    // throws in the first ready frame that has one.
    ShootOn(ia ? ia->CurrentTarget() : nullptr);
}

float OpponentController::Precision() const
{
    const Platform::Transform* player = m_playerTrans.Get();
    // With the player at z 16, a bot at z 10 is below 11 and aims exactly; with the player at z 14
    // the limit is 9 and the behaviour decides.
    if (player && GetTransform().Position().z < player->Position().z - ExactAimBehindPlayer)
        return 1.f;
    return m_currentData.PrecisionOnTargets;
}

Vector3 OpponentController::AimPoint(const Cible& _target) const
{
    const float r = Platform::Random::Range(0.f, MaxScatter);
    // Precision 0.8 with r at 6 moves the aim by 0.2 × 6 = 1.2 units; precision 1 removes the
    // scatter altogether.
    const Vector3 scatter = Platform::Random::OnUnitSphere() * (1.f - Precision()) * r;
    return _target.GetTransform().Position() + scatter;
}

void OpponentController::ShootOn(Cible* _target)
{
    if (!_target)
        return;
    const Platform::Transform* hand = InitialBallPosition();
    const Vector3 origin = hand ? hand->Position() : GetTransform().Position();
    // Set before Shoot, which takes no velocity of its own. Without a hand the arc starts at the
    // bot's position.
    m_ballVelocity = GetInitSpeed(AimPoint(*_target) - origin);
    Shoot();
    if (SoundManager* sound = SoundManager::control.Get())
        sound->ShootOpponent();
    if (RacerIA* ia = m_RacerIa.Get())
        ia->InterruptIaThinking();
    m_actionTimer = m_currentData.FireCoolDownDuration;
}

Vector3 OpponentController::GetInitSpeed(const Vector3& _deltaPos3D) const
{
    return BallisticLaunch::Velocity(_deltaPos3D, m_overPower, m_overPower > 0.f);
}
