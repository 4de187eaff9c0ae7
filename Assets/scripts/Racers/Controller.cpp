/*
 * Runs the cycle of holding, throwing and reloading one ball. Init fills the hand through
 * CreateBall. Shoot and LoseBall both end in Throw, whose ReleaseBall empties m_currentBall and
 * restarts the countdown that Cooldown later turns into a new ball. Every state change disables
 * the component, so a derived class has to enable it again after the base step and call Cooldown
 * itself. The aim yaw is shared between the throw, which eases it back to 0, and LateUpdate, which
 * writes it to the spine.
 */
#include "Assets/scripts/Racers/Controller.h"

#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/Trajectory.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/Tween.h"

using Platform::Vector3;

namespace
{
constexpr float ArmsUpTransition = 0.1f;
// The chest leans back a little over the stomach while aiming.
constexpr float ChestPitch = 18.f;
// Each of the two spine bones takes half of the aim yaw.
constexpr float BoneYawShare = 0.5f;
} // namespace

bool Controller::IsReady() const
{
    return m_currentBall.Get() != nullptr;
}

bool Controller::CanThrow() const
{
    const Racer* racer = m_racer.Get();
    return !racer || !(racer->IsDizzy() || racer->PushedBack() || racer->IsFreeze());
}

void Controller::Awake()
{
    m_racer = Platform::Handle<Racer>(GetGameObject().GetComponent<Racer>());
    Subscribe();
}

void Controller::Subscribe()
{
    if (m_subscribed)
        return;
    if (Master* master = Master::Instance())
        master->Fsm().Subscribe(this, &Controller::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Add(this, &Controller::OnCrossLine);
    m_subscribed = true;
}

void Controller::Unsubscribe()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &Controller::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &Controller::OnCrossLine);
}

void Controller::Start()
{
    Init();
}

void Controller::OnDestroy()
{
    Unsubscribe();
    // The return tween's callbacks capture this component, so it must not outlive it.
    m_boneReturn.Kill();
}

void Controller::Init()
{
    CreateBall();
}

void Controller::OnStateChanged(GameState _newState, GameState /*_previousState*/)
{
    // With both flags down LateUpdate leaves the spine to the animation. The zeroed countdown lets
    // the next Cooldown refill an empty hand at once if the runner can throw.
    m_controlBoneAim = false;
    m_controlBoneThrow = false;
    SetEnabled(false);
    m_currentTime = 0.f;
    if (_newState == GameState::GameMode)
        m_reloadTime = m_reloadTimeRace;
    else if (_newState == GameState::GameInit)
        Init();
}

void Controller::OnCrossLine(bool /*_playerWin*/)
{
    // Which runner crossed is ignored: each controller on the channel drops its ball.
    LoseBall(true);
    SetEnabled(false);
}

void Controller::Cooldown()
{
    if (IsReady())
        return;
    // The spawn takes a call of its own after the countdown runs out: 0.5 s at 0.25 s a frame goes
    // to 0.25, then 0, and the third call creates the ball. During a stun the spent countdown
    // simply waits for CanThrow.
    if (m_currentTime > 0.f)
        m_currentTime -= Platform::Time::DeltaTime();
    else if (CanThrow())
        CreateBall();
}

void Controller::CreateBall()
{
    if (IsReady())
        return;
    Platform::Transform* hand = m_ballPosition.Get();
    PLATFORM_ASSERT(hand);
    Platform::GameObject* copy = Platform::Templates::Instantiate(
        m_ballPrefab, hand->Position(), Platform::Quaternion(1.f, 0.f, 0.f, 0.f), hand);
    PLATFORM_CHECK_DATA(copy, "Controller: no ball template " + m_ballPrefab);
    Ball* ball = copy->GetComponent<Ball>();
    PLATFORM_CHECK_DATA(ball, "Controller: the ball template " + m_ballPrefab + " has no Ball");
    m_currentBall = Platform::Handle<Ball>(ball);
    // Kinematic while held, so that physics does not pull the ball out of the hand; the velocity
    // Throw undoes this.
    if (Platform::Rigidbody* body = copy->GetComponent<Platform::Rigidbody>())
        body->SetIsKinematic(true);
    PlayCrossFadeAnimation(Racer::ArmsUpState, ArmsUpTransition, Racer::ArmsLayer);
}

bool Controller::Shoot()
{
    if (!CanThrow() || !IsReady())
        return false;
    PlayCrossFadeAnimation(Racer::ArmsThrowState, 0.f, Racer::ArmsLayer);
    Throw(m_ballVelocity);
    return true;
}

void Controller::LoseBall(bool _playAnim)
{
    if (!IsReady())
        return;
    // Throw raises OnAnyThrow unless this is set, so it must be up before the call and down again
    // after it.
    m_dropping = true;
    Throw(DropSpeed * Platform::Random::OnUnitSphere());
    m_dropping = false;
    // Lets go of the spine at once, while the return tween started by Throw still brings the yaw
    // to 0.
    m_controlBoneAim = false;
    m_controlBoneThrow = false;
    if (_playAnim)
        PlayCrossFadeAnimation(Racer::ArmsDownState, 0.f, Racer::ArmsLayer);
}

Ball* Controller::ReleaseBall()
{
    Ball* ball = m_currentBall.Get();
    if (!ball)
        return nullptr;
    ball->GetTransform().SetParent(nullptr, true);
    // Every ball that leaves the hand goes, wherever it lands, so none pile up over a session.
    Platform::Destroy(&ball->GetGameObject(), ThrownBallLifetime);
    // The shrinking runs from 2 to 2.8 s after the throw, and the object is then inactive until
    // its destruction at 5 s. The callback holds a handle, not a pointer, because the ball may be
    // gone by then.
    const Platform::Handle<Platform::GameObject> thrown(&ball->GetGameObject());
    Platform::Tween::Scale(ball->GetTransform(), 0.f, SinkSeconds)
        .SetDelay(SinkDelay)
        .SetEase(Platform::Ease::InQuad)
        .SetLink(ball->GetGameObject())
        .OnComplete(
            [thrown]
            {
                if (Platform::GameObject* object = thrown.Get())
                    object->SetActive(false);
            });
    // From here IsReady is false, so a second throw before the reload finds no ball and does
    // nothing.
    m_currentBall = Platform::Handle<Ball>();
    m_currentTime = m_reloadTime;
    return ball;
}

void Controller::Throw(const Vector3& _velocity)
{
    Ball* ball = ReleaseBall();
    if (!ball)
        return;
    if (Platform::Rigidbody* body = ball->m_RigidBody.Get())
    {
        body->SetIsKinematic(false);
        body->SetVelocity(_velocity);
    }
    // An earlier return still running would write the same yaw, so it is stopped first. The
    // duration follows from the speed: 60 degrees at 120 per second takes 0.5 s.
    m_boneReturn.Kill();
    m_boneReturn = Platform::Tween::Float([this] { return m_angleBoneY; },
                                          [this](float yaw) { m_angleBoneY = yaw; }, 0.f, m_angleBoneSpeed)
                       .SetSpeedBased()
                       .SetLink(*this)
                       .OnComplete([this] { m_controlBoneThrow = false; });
    if (!m_dropping)
        NotifyThrown();
}

void Controller::Throw(const Trajectory& _trajectory)
{
    Ball* ball = ReleaseBall();
    if (!ball)
        return;
    // Unlike the velocity throw, this one starts no return of the aim yaw and always counts as a
    // throw.
    ball->ShootBallTrajectory(_trajectory, TrajectoryThrowSpeed);
    NotifyThrown();
}

void Controller::NotifyThrown() const
{
    OnAnyThrow(*this);
}

void Controller::LateUpdate()
{
    if (!m_controlBoneAim && !m_controlBoneThrow)
        return;
    // A yaw of 40 degrees gives each bone 20. Written in LateUpdate, it replaces the animated pose
    // of that frame.
    const float yaw = BoneYawShare * m_angleBoneY;
    if (Platform::Transform* stomach = m_stomachBone.Get())
        stomach->SetRotation(Platform::Math::Euler(Vector3(0.f, yaw, 0.f)));
    if (Platform::Transform* chest = m_chestBone.Get())
        chest->SetRotation(Platform::Math::Euler(Vector3(ChestPitch, yaw, 0.f)));
}

void Controller::PlayCrossFadeAnimation(std::string_view _stateName, float _normalizedTransitionDuration,
                                        int _layer, float _normalizedTimeOffset)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (Platform::Animator* animator = m_animator.Get())
        animator->CrossFade(_stateName, _normalizedTransitionDuration, _layer, _normalizedTimeOffset);
}
