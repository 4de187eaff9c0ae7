/*
 * Turns touches into throws, by drag or by tap as the flags say. Each state change first clears
 * all aiming and touch handlers, then wires what the new state needs. In the race a throw follows
 * a touch; in finish mode touches only steer while Update fires as often as the reload allows.
 * Both ways leave the launch velocity in m_ballVelocity and pass through Shoot, which checks
 * readiness and picks the kind of flight. Crossing the line or hitting a wall disables the
 * component until a state enables it again.
 */
#include "Assets/scripts/Racers/PlayerController.h"

#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/TrajectoryManager.h"
#include "Assets/scripts/Input/InputDeltaSensitivity.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Input/TapControl.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/BallisticLaunch.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/Tween.h"

#include <cmath>

using Platform::Vector2;
using Platform::Vector3;
namespace Math = Platform::Math;

namespace
{
const ABTestingConfig& Flags()
{
    return RemoteConfigLoader::ABTestingConfig;
}
} // namespace

// --- Engine reactions and overrides ---

void PlayerController::Awake()
{
    Controller::Awake();
    // The input manager sits on the master's object. Without it the touch wiring below does
    // nothing.
    if (Master* master = Master::Instance())
        m_inputManager = Platform::Handle<InputManager>(master->GetGameObject().GetComponent<InputManager>());
    SubscribeWalls();
}

void PlayerController::Start()
{
    Controller::Start();
    m_dotsVisual.clear();
    if (Platform::Transform* dots = m_dotsParent.Get())
        for (Platform::Transform* dot : dots->Children())
            m_dotsVisual.push_back(Platform::Handle<Platform::GameObject>(&dot->GetGameObject()));
    // Detached so that it no longer moves along with its parent.
    if (Platform::Transform* ghost = m_ghostBall.Get())
        ghost->SetParent(nullptr);
    DisplayTrajectory(false, {}, false);
}

void PlayerController::OnDestroy()
{
    Controller::OnDestroy();
    UnsubscribeWalls();
}

void PlayerController::SubscribeWalls()
{
    if (m_wallsSubscribed)
        return;
    if (m_eventOnCrossWall)
        m_eventOnCrossWall->EventGeneral.Add(this, &PlayerController::OnCrossWall);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Add(this, &PlayerController::OnCrashOnWall);
    // Set even when an event is absent, which is why the removal tests each event again.
    m_wallsSubscribed = true;
}

void PlayerController::UnsubscribeWalls()
{
    if (!m_wallsSubscribed)
        return;
    m_wallsSubscribed = false;
    if (m_eventOnCrossWall)
        m_eventOnCrossWall->EventGeneral.Remove(this, &PlayerController::OnCrossWall);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Remove(this, &PlayerController::OnCrashOnWall);
}

void PlayerController::Update()
{
    // The cooldown runs in every mode; in the race the throws themselves come from the touch
    // handlers.
    Cooldown();
    if (!m_autoshoot)
        return;
    // With tap control the velocity was already set by the touch handlers.
    if (!Flags().tapControl)
        Aim();
    // Called every frame on purpose: Shoot refuses until a ball is in hand and the reload is over,
    // which sets the firing rhythm.
    Shoot();
}

void PlayerController::OnStateChanged(GameState _newState, GameState _previousState)
{
    Controller::OnStateChanged(_newState, _previousState);
    m_isAiming = false;
    m_autoshoot = false;
    SetGhostBallActive(false);
    // Handlers of the state being left must go first, or the new ones would be added to them and
    // one touch would act twice.
    ResetControl();
    switch (_newState)
    {
    case GameState::OffGame:
        DisplayTrajectory(false, {}, false);
        LoseBall(true);
        break;
    case GameState::GameInit:
        // The arc of the previous run must not carry over into the new level.
        m_CurrentTrajectory.reset();
        DisplayTrajectory(false, {}, false);
        break;
    case GameState::GameMode:
        if (Flags().tapControl)
            InitTapControl();
        else
            InitDragControl();
        m_reloadTime = m_reloadTimeRace;
        CopyNeutrals(false);
        SetEnabled(true);
        break;
    case GameState::FinishMode:
    {
        DisplayTrajectory(false, {}, false);
        CreateBall();
        // Not cancelled by a later state change; only a destroyed controller misses it.
        const Platform::Handle<PlayerController> self(this);
        // Until the delay ends there are no touch handlers and m_autoshoot is off, so nothing is
        // thrown.
        Platform::Tween::DelayedCall(FinishModeStartDelay,
                                     [self]
                                     {
                                         if (PlayerController* controller = self.Get())
                                             controller->StartFinishMode();
                                     });
        CopyNeutrals(true);
        m_reloadTime = m_reloadTimeFinal;
        break;
    }
    }
}

// The neutral values are the angles and the input position around which DefineBallVelocity works;
// race and finish mode have their own sets. Without an input record its defaults serve.
void PlayerController::CopyNeutrals(bool _final)
{
    const Game::Data::InputData defaults;
    const Game::Data::InputData& data = m_data ? *m_data : defaults;
    m_alphaNeutre = _final ? data.AlphaNeutreFinal : data.AlphaNeutreRace;
    m_betaNeutre = _final ? data.BetaNeutreFinal : data.BetaNeutreRace;
    m_xNeutre = _final ? data.XNeutreFinal : data.XNeutreRace;
    m_yNeutre = _final ? data.YNeutreFinal : data.YNeutreRace;
}

void PlayerController::StartFinishMode()
{
    if (Flags().tapControl)
    {
        InitTapControlFinal();
        // Gives the automatic throws a direction before the first tap: a point 20 ahead and 2
        // above the hand. m_autoshoot is set only further down, so the extra energy follows the
        // distance here: about 20.1 away gives about 3.3.
        if (Platform::Transform* hand = InitialBallPosition())
            m_ballVelocity = ComputeThrowVelocity(20.f * hand->Forward() + 2.f * hand->Up());
    }
    else
    {
        // Finish mode aims without waiting for a finger on the screen.
        m_isAiming = true;
        InitDragFinalConrol();
    }
    m_autoshoot = true;
    SetEnabled(true);
}

void PlayerController::OnCrossLine(bool _playerWin)
{
    // A winning player keeps the ball for the finish-mode run.
    if (!_playerWin)
        LoseBall(false);
    // Applies to a winner too; StartFinishMode enables the controller again.
    SetEnabled(false);
}

void PlayerController::OnCrossWall(bool _lastWall)
{
    // Walls before the last one leave the automatic throws running.
    if (!_lastWall)
        return;
    m_autoshoot = false;
    SetEnabled(false);
    DisplayTrajectory(false, {}, false);
    UnlockTarget();
}

void PlayerController::OnCrashOnWall(bool /*_flag*/)
{
    UnlockTarget();
    DisplayTrajectory(false, {}, false);
    SetEnabled(false);
}

bool PlayerController::Shoot()
{
    // Tested before the sound and the animation, so a refused throw shows and plays nothing. The
    // result tells the drag handler whether to vibrate.
    if (!CanThrow() || !IsReady())
        return false;
    if (SoundManager* sound = SoundManager::control.Get())
        sound->ShootPlayer();
    if (Platform::Animator* animator = m_animator.Get())
        animator->CrossFade(Racer::ArmsThrowState, 0.f, Racer::ArmsLayer);
    TrajectoryManager* paths = TrajectoryManager::Instance();
    // Compensation rebuilds the previewed path from its start, end and top points. It needs a
    // locked target and is left out of the automatic throws, which use the plain velocity.
    if (m_lastTarget.Get() && Flags().aimCompensation && !m_autoshoot && paths)
    {
        const TrajectoryData& d = m_CurrentTrajectoryData;
        Throw(paths->NewTrajectory(d.StartPoint, d.EndPoint, d.TopPoint, d.DotSpacing,
                                   CompensationThrowPrecision, true));
    }
    else
        Throw(m_ballVelocity);
    DisplayTrajectory(false, {}, false);
    return true;
}

void PlayerController::Throw(const Vector3& _velocity)
{
    m_isAiming = false;
    // Tap throws show no previewed arc to follow, and a speed below 1 is too small for one; both
    // take the base throw as it is.
    if (glm::length(_velocity) < 1.f || Flags().tapControl)
    {
        Controller::Throw(_velocity);
        return;
    }
    // The pointer and the arc are both taken before the base throw, because that call removes the
    // ball from the hand.
    Ball* ball = m_currentBall.Get();
    if (!ball)
        return;
    // The ball flies the arc the preview showed. The base throw with no velocity does the rest
    // of a throw: out of the hand, bone return, cooldown, destroyed after its lifetime.
    const Trajectory arc = GetTrajectory(ThrowArcResolution);
    Controller::Throw(Vector3(0.f));
    ball->ShootBallTrajectory(arc, glm::length(m_ballVelocity));
    UnlockTarget();
}

void PlayerController::Throw(const Trajectory& _trajectory)
{
    m_isAiming = false;
    // Out of the hand, and destroyed after its lifetime like every other throw.
    Ball* ball = ReleaseBall();
    // With no ball in hand the throw ends here, though aiming has already been cancelled.
    if (!ball)
        return;
    ball->ShootBallTrajectory(_trajectory, glm::length(m_ballVelocity));
    // Done after the path is started, so whatever velocity the body has by then is dropped.
    if (Platform::Rigidbody* body = ball->m_RigidBody.Get())
        body->SetVelocity(Vector3(0.f));
    // This way does not go through the base Throw, so the notification has to be made here.
    NotifyThrown();
    UnlockTarget();
}

// --- Touch wiring ---

void PlayerController::ResetControl()
{
    InputManager* input = m_inputManager.Get();
    if (!input)
        return;
    // Clear empties the whole event, including handlers that other objects may have added to it.
    input->OnTouchDown.Clear();
    input->OnTouchDrag.Clear();
    input->OnTouchUp.Clear();
}

void PlayerController::InitDragControl()
{
    if (InputManager* input = m_inputManager.Get())
    {
        input->OnTouchDown.Add(this, &PlayerController::OnDragControlDown);
        input->OnTouchDrag.Add(this, &PlayerController::OnDragControl);
        input->OnTouchUp.Add(this, &PlayerController::OnDragControlUp);
    }
}

// No drag handler is needed, as Update aims every frame while m_autoshoot is set.
void PlayerController::InitDragFinalConrol()
{
    if (InputManager* input = m_inputManager.Get())
    {
        input->OnTouchDown.Add(this, &PlayerController::OnDragControlFinalDown);
        input->OnTouchUp.Add(this, &PlayerController::OnDragControlFinalUp);
    }
}

void PlayerController::InitTapControl()
{
    if (InputManager* input = m_inputManager.Get())
        input->OnTouchDown.Add(this, &PlayerController::OnTapControlDown);
}

void PlayerController::InitTapControlFinal()
{
    if (InputManager* input = m_inputManager.Get())
    {
        input->OnTouchDown.Add(this, &PlayerController::OnTapControlFinalDown);
        input->OnTouchDrag.Add(this, &PlayerController::OnTapControlFinalDrag);
    }
}

void PlayerController::OnDragControlDown()
{
    // A touch that begins during the reload never starts an aim, so its later drag shows no
    // preview and its release throws nothing.
    if (!IsReady() || !CanThrow())
        return;
    m_controlBoneAim = true;
    m_isAiming = true;
    PlayCrossFadeAnimation(Racer::ArmsUpFixeState, 0.1f, Racer::ArmsLayer);
}

void PlayerController::OnDragControl()
{
    if (IsReady() && m_isAiming)
        Aim();
    else
        DisplayTrajectory(false, {}, false);
}

void PlayerController::OnDragControlUp()
{
    // Ignores the release of a touch that never began an aim, or whose aim a throw or state change
    // has ended.
    if (!m_isAiming)
        return;
    m_controlBoneAim = false;
    m_controlBoneThrow = true;
    if (Shoot())
        HapticManager::BallThrow();
}

void PlayerController::OnTapControlDown()
{
    // A tap during the reload is dropped, not kept for later.
    if (!IsReady())
        return;
    ComputeTapBallVelocity();
    // A tap off the heading keeps the earlier velocity, which is thrown if it is one.
    if (glm::length(m_ballVelocity) > 1.f)
        Shoot();
}

void PlayerController::OnDragControlFinalDown()
{
    m_controlBoneAim = true;
    m_isAiming = true;
}

void PlayerController::OnDragControlFinalUp()
{
    // Letting go changes only this flag; the throws continue from Update.
    m_controlBoneAim = false;
}

void PlayerController::OnTapControlFinalDown()
{
    // Only redirects the automatic throws. Dragging does the same, so the aim follows the finger.
    ComputeTapBallVelocity();
}

void PlayerController::OnTapControlFinalDrag()
{
    ComputeTapBallVelocity();
}

// --- Throwing ---

void PlayerController::SetBallPrefab(const std::string& _ball)
{
    // The old ball has to leave the hand and m_currentBall before CreateBall runs, or two balls
    // would share the hand.
    if (Ball* held = m_currentBall.Get())
    {
        held->GetGameObject().GetTransform().SetParent(nullptr);
        Platform::Destroy(&held->GetGameObject());
        m_currentBall = {};
    }
    m_ballPrefab = _ball;
    CreateBall();
}

float PlayerController::AutoshootSpeedFactor() const
{
    const Racer* racer = m_racer.Get();
    const Game::Data::MovementData defaults;
    const Game::Data::MovementData& movement = racer && racer->Data() ? *racer->Data() : defaults;
    const float speed = racer ? racer->CurrentSpeed() : movement.BaseSpeed;
    const float span = movement.FinishMode.MaxSpeed - movement.BaseSpeed;
    // Places the runner's speed between base and top speed. With 10 and 20, a speed of 15 gives
    // 0.5, and factors of 1 and 2 then give 1.5. Equal speeds would divide by zero, so they count
    // as 0, the minimum factor.
    const float f = span != 0.f ? Math::Clamp01((speed - movement.BaseSpeed) / span) : 0.f;
    return Math::Lerp(m_autoshootSpeedFactorMin, m_autoshootSpeedFactorMax, f);
}

Vector3 PlayerController::DefineBallVelocity(const Vector2& _input)
{
    const Game::Data::InputData defaults;
    const Game::Data::InputData& data = m_data ? *m_data : defaults;
    // The arctangent keeps the turn within 90 degrees of the neutral angle however far the finger
    // goes. With LambdaAngle 1, an input 1 past neutral adds 45 degrees, and at neutral nothing is
    // added.
    const float yaw = m_alphaNeutre + std::atan(data.LambdaAngle * (_input.x - m_xNeutre)) / c_PI * 180.f;
    // Stored in degrees as a side effect, so computing a velocity also changes the bone's angle.
    m_angleBoneY = yaw;
    const float elevation = m_betaNeutre + std::atan(data.MuAngle * (_input.y - m_yNeutre)) / c_PI * 180.f;
    const float psi = glm::radians(yaw), eps = glm::radians(elevation);
    // The direction has length 1, so m_shotAmplitude is the speed. Yaw 0 with elevation 0 points
    // along +z, and yaw 90 along +x.
    Vector3 v = m_shotAmplitude *
                Vector3(std::sin(psi) * std::cos(eps), std::sin(eps), std::cos(psi) * std::cos(eps));
    if (m_autoshoot)
        v *= AutoshootSpeedFactor();
    return v;
}

Vector3 PlayerController::ComputeThrowVelocity(const Vector3& _deltaPos3D) const
{
    const Vector3& d = _deltaPos3D;
    const float distance = glm::length(d);
    // Near throws get more extra energy: 5 up to a distance of 5, 2.5 at 27.5, and none from 50
    // on. Automatic throws take it from the runner's speed instead.
    const float k = m_autoshoot ? 2.f * AutoshootSpeedFactor()
                                : Math::Lerp(5.f, 0.f, Math::Clamp01((distance - 5.f) / 45.f));
    return BallisticLaunch::Velocity(d, k, true);
}

void PlayerController::ComputeTapBallVelocity()
{
    // With another kind of input, or without a hand, the velocity stays as it was.
    const auto* tap = dynamic_cast<const TapControl*>(CurrentInput());
    const Platform::Transform* hand = InitialBallPosition();
    if (!tap || !hand)
        return;
    const Vector3 d = tap->TouchPosition() - hand->Position();
    const float lengths = glm::length(d) * glm::length(hand->Forward());
    // A touch exactly at the hand has no direction, and the division below would fail.
    if (lengths <= 0.f)
        return;
    // Rounding can push the quotient slightly past 1, for which acos returns NaN; NaN would then
    // slip through the angle test.
    const float cosine = glm::clamp(glm::dot(hand->Forward(), d) / lengths, -1.f, 1.f);
    if (glm::degrees(std::acos(cosine)) > TapMaxAngle)
        return;
    m_ballVelocity = ComputeThrowVelocity(d);
}

::InputType* PlayerController::CurrentInput() const
{
    const InputManager* input = m_inputManager.Get();
    // The pointer is borrowed from the input manager and should not be stored, as the input can be
    // replaced there.
    return input ? input->InputType().get() : nullptr;
}

InputDeltaSensitivity* PlayerController::DeltaInput() const
{
    // Null whenever the current input is of another kind, so callers have to test it.
    return dynamic_cast<InputDeltaSensitivity*>(CurrentInput());
}

Vector3 PlayerController::HandPosition() const
{
    const Platform::Transform* hand = InitialBallPosition();
    // The tap and finish-mode code goes on without a hand; here one is required.
    PLATFORM_ASSERT(hand, Vector3(0.f));
    return hand->Position();
}

void PlayerController::SetGhostBallActive(bool _active)
{
    if (Platform::Transform* ghost = m_ghostBall.Get())
        ghost->GetGameObject().SetActive(_active);
}
