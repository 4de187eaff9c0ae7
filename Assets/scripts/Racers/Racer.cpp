/*
 * Moves one runner along a path of waypoint curves and plays its reactions to hits and to the end
 * of the race. Each physics step picks a speed, then Advance turns it into a new z and reads x
 * from the curves that AddXPosKeyframe filled. Collisions and triggers lead to GetTouched, which
 * sets the dizzy and invulnerable states and leaves delayed calls to end them. Those state flags
 * are what the physics step reads to choose between running and standing still. Awake has to come
 * first, because it finds the components and empties the curves.
 */
#include "Assets/scripts/Racers/Racer.h"

#include "Assets/QuenloPackages/Tech/ExtendedAction.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/BodyRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RenderTweens.h"

#include <algorithm>
#include <cmath>

using Platform::Vector3;

namespace
{
constexpr float RadiansToDegrees = 57.29578f;
constexpr float PushBackSpeed = 10.f;
// The backward slide ends once z is at most this far above the requested z.
constexpr float PushBackMargin = 0.5f;
constexpr float SlowDownRate = 15.f;
constexpr float TurnDuration = 0.4f;
constexpr float BlinkAlpha = 0.4f;
constexpr float BlinkLoopSeconds = 0.25f;
constexpr float InvulnerabilityPolling = 0.1f;
constexpr float TouchWindowSeconds = 0.5f;
constexpr float ImpactTransition = 0.2f;

Platform::Quaternion Yaw(float degrees)
{
    return Platform::Math::Euler(Vector3(0.f, degrees, 0.f));
}
} // namespace

Racer::Racer() = default;
Racer::~Racer() = default;

// The fallback is static, so the returned reference stays valid with no tuning set; otherwise it
// lives as long as the data held by m_data.
const Game::Data::MovementData& Racer::Movement() const
{
    static const Game::Data::MovementData defaults;
    return m_data ? *m_data : defaults;
}

// The material found here is the one put back after each invulnerability blink. The path curves
// are emptied, so waypoints have to be added after this call.
void Racer::Awake()
{
    Platform::GameObject& go = GetGameObject();
    m_controller = Platform::Handle<::Controller>(go.GetComponent<::Controller>());
    m_rigidbody = Platform::Handle<Platform::Rigidbody>(go.GetComponent<Platform::Rigidbody>());
    Platform::BodyRenderer* body = go.GetComponentInChildren<Platform::BodyRenderer>(true);
    m_meshRenderer = Platform::Handle<Platform::BodyRenderer>(body);
    m_initialMat = body ? body->SharedMaterial() : nullptr;
    m_animator = Platform::Handle<Platform::Animator>(go.GetComponentInChildren<Platform::Animator>(true));
    Subscribe();
    InitAnimationCurve();
}

// The flag keeps a second call from registering the same handlers twice, which would run every
// reaction twice.
void Racer::Subscribe()
{
    if (m_subscribed)
        return;
    if (Master* master = Master::Instance())
        master->Fsm().Subscribe(this, &Racer::OnStateChanged);
    if (m_EventOnCrossLine)
        m_EventOnCrossLine->EventGeneral.Add(this, &Racer::OnCrossLine);
    m_subscribed = true;
}

void Racer::Unsubscribe()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &Racer::OnStateChanged);
    if (m_EventOnCrossLine)
        m_EventOnCrossLine->EventGeneral.Remove(this, &Racer::OnCrossLine);
}

void Racer::OnDestroy()
{
    Unsubscribe();
    m_blinkTween.Kill();
}

// Only GameMode makes the runner run. Any other state stops it but leaves the current animation
// playing.
void Racer::OnStateChanged(GameState _newState, GameState /*_previousState*/)
{
    SetRun(_newState == GameState::GameMode, false);
}

void Racer::Start()
{
    if (Platform::Rigidbody* body = m_rigidbody.Get())
        body->SetCollisionDetectionMode(RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6
                                            ? Platform::CollisionDetectionMode::ContinuousDynamic
                                            : Platform::CollisionDetectionMode::Discrete);
}

// A single ball contact is harmless; too many in a short window stun. Each touch adds one and
// starts its own routine that takes one away half a second later. With the default limit of 3, the
// fourth touch still counted in that window is the first to stun. Touches during invulnerability
// are not counted.
void Racer::OnCollisionEnter(const Platform::Collision& collision)
{
    if (IsInvulnerable())
        return;
    if (!collision.CompareTag("ball_reservoir"))
        return;
    ++nbTouches;
    if (nbTouches > m_limiteGlassBall)
        GetTouched(-collision.Impulse(), collision.GetGameObject().GetComponentInParent<Obstacle>());
    StartRoutine(DecreaseNbTouches());
}

// A "killer" trigger stuns on the first contact, with a fixed impulse towards negative z since a
// trigger brings no collision impulse.
void Racer::OnTriggerEnter(Platform::Collider& other)
{
    if (IsInvulnerable())
        return;
    if (other.GetGameObject().CompareTag("killer"))
        GetTouched(Vector3(0.f, 0.f, -1.f), other.GetGameObject().GetComponentInParent<Obstacle>());
}

Platform::Routine Racer::DecreaseNbTouches()
{
    co_await Platform::WaitSeconds(TouchWindowSeconds);
    // The upper bound lets a burst fade from just above the limit: with limit 3 and six touches,
    // the first decrement goes from 6 to 4, not 5. The six decrements then give 4, 3, 2, 1, 0, 0,
    // so the lower bound is needed to keep the last one from going negative.
    nbTouches = std::clamp(nbTouches - 1, 0, m_limiteGlassBall + 1);
}

// SetIsDissy may start the running animation if the runner was still running, so the stop and
// ResetAnim come after it. Clearing m_isWinner ends the end-of-race immunity and lets Move steer
// the heading again. The path curves are kept.
void Racer::Init()
{
    SetIsDissy(false);
    m_pushedBack = false;
    SetRun(false, true);
    GetTransform().SetRotation(Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    SpeedFromTapis = 0.f;
    m_boostTimer = -1.f;
    m_isWinner.reset();
    ResetAnim();
}

void Racer::FixedUpdate()
{
    const float step = Platform::Time::FixedDeltaTime();
    // The victory dance swings the heading around 180 degrees, the way TurnRacer turns the runner.
    // With a maximum angle of 60 it goes between 120 and 240, and at 30 degrees per second one
    // sweep takes 4 seconds. Snapping to the limit before reversing keeps the next step from
    // finding the heading still outside and reversing again.
    if (m_spinning)
    {
        Platform::Transform& t = GetTransform();
        t.SetRotation(Yaw(m_danceRotationSens * m_danceSpeed * step) * t.Rotation());
        if (t.EulerAngles().y < 180.f - m_danceMaxAngle)
        {
            t.SetRotation(Yaw(180.f - m_danceMaxAngle));
            m_danceRotationSens = -m_danceRotationSens;
        }
        if (t.EulerAngles().y > 180.f + m_danceMaxAngle)
        {
            t.SetRotation(Yaw(180.f + m_danceMaxAngle));
            m_danceRotationSens = -m_danceRotationSens;
        }
    }
    // A runner that cannot run is still carried by the conveyor belt. A frozen one is not, because
    // Move returns early for it.
    if (!m_run || m_pushedBack || m_isDizzy || m_isFreeze)
        m_currentSpeed = SpeedFromTapis;
    else
        ComputeSpeed();
    Move();
}

void Racer::OnCrossLine(bool /*_playerWin*/) {}

void Racer::ComputeSpeed()
{
    const Game::Data::MovementData& data = Movement();
    m_currentSpeed = data.BaseSpeed + SpeedFromTapis;
    if (m_boostTimer > 0.f)
    {
        m_currentSpeed += data.Boost.AdditionalSpeed;
        // The boost is counted down here, so it does not run out during steps where the runner is
        // stunned or stopped and this method is skipped.
        m_boostTimer -= Platform::Time::FixedDeltaTime();
    }
}

// The speed factor is read at the old z and x at the new one, while y is untouched. The factor is
// the cosine of the path's angle, so on a slanted stretch z grows more slowly: at 60 degrees, 1
// unit of travel gives 0.5 of z.
void Racer::Advance(float _speedTimesTime)
{
    Platform::Transform& t = GetTransform();
    const Vector3 p = t.Position();
    const float z = p.z + speedFactorCurve.Evaluate(p.z) * _speedTimesTime;
    t.SetPosition(Vector3(xPosCurve.Evaluate(z), p.y, z));
}

void Racer::Move()
{
    if (m_isFreeze)
        return;
    Advance(m_currentSpeed * Platform::Time::FixedDeltaTime());
    // Once the race is decided, the heading belongs to the end sequence, and following the path
    // here would overwrite the dance.
    if (!m_isWinner.has_value())
        GetTransform().SetRotation(Yaw(yAngleCurve.Evaluate(GetTransform().Position().z)));
}

void Racer::InitAnimationCurve()
{
    xPosCurve = Platform::AnimationCurve();
    yAngleCurve = Platform::AnimationCurve();
    speedFactorCurve = Platform::AnimationCurve();
}

// Fills the three curves together. Heading and speed factor get a key at each accepted waypoint
// (angle 0, factor 1) and one halfway between two waypoints, where the path is steepest. A
// rejected waypoint adds nothing to any of them, which keeps them matched.
void Racer::AddXPosKeyframe(float _z, float _x)
{
    if (xPosCurve.Empty())
    {
        yAngleCurve.AddKey(_z, 0.f);
        speedFactorCurve.AddKey(_z, 1.f);
    }
    else
    {
        const Platform::Keyframe& last = xPosCurve.Key(xPosCurve.Length() - 1);
        // A waypoint at or behind the last one (a floor box of no length) has no slope to run.
        if (!(_z > last.time))
            return;
        // The angle is zero at both waypoints and peaks halfway, hence twice the average slope.
        // From z 10, x 0 to z 20, x 5 this is atan(2 * 5 / 10), so 45 degrees and a factor of
        // about 0.71 at z 15, then 0 and 1 again at z 20.
        const float theta = std::atan(2.f * (_x - last.value) / (_z - last.time));
        const float middle = (last.time + _z) * 0.5f;
        yAngleCurve.AddKey(middle, theta * RadiansToDegrees);
        yAngleCurve.AddKey(_z, 0.f);
        speedFactorCurve.AddKey(middle, std::cos(theta));
        speedFactorCurve.AddKey(_z, 1.f);
    }
    xPosCurve.AddKey(_z, _x);
}

void Racer::GetTouched(const Vector3& _impulse, Obstacle* _obstacle)
{
    const Game::Data::MovementData& data = Movement();
    const float dizzy = _obstacle ? _obstacle->GetDizzyTime(data) : data.StunDuration.Default;
    const float invulnerable =
        _obstacle ? _obstacle->GetInvulnerabilityTime(data) : data.InvulnerabilityDuration.Default;
    // The base form: a runner's own durations form adds its reactions to this hit only once.
    Racer::GetTouched(_impulse, dizzy, invulnerable);
    // Raised after the hit is applied, so listeners already see the runner dizzy.
    Obstacle::OnAnyStun.Invoke(*this, _obstacle, dizzy);
}

// Applies the hit now and ends the dizziness with a delayed call. The ragdoll is created first
// because it copies the body's current material, which BecomeInvulnerable may replace with the
// blinking one. The two durations run separately, so invulnerability can outlast the dizziness.
void Racer::GetTouched(const Vector3& _impulse, float _dizzyDuration, float _invulnerableDuration)
{
    if (RemoteConfigLoader::VisualConfig.Ragdoll)
    {
        if (RacerRagdoll* ragdoll = NewRagdoll(_dizzyDuration))
            ragdoll->ApplyForce(_impulse);
        SetIsRagdoll(true);
    }
    SetIsDissy(true);
    if (::Controller* controller = m_controller.Get())
        controller->LoseBall(true);
    BecomeInvulnerable(_invulnerableDuration);
    // The runner may be destroyed before the delay ends, so the callback holds a handle and checks
    // it instead of capturing this.
    Platform::Handle<Racer> self(this);
    Platform::Tween::DelayedCall(
        _dizzyDuration,
        [self]
        {
            Racer* racer = self.Get();
            if (!racer)
                return;
            if (RemoteConfigLoader::VisualConfig.Ragdoll)
                racer->SetIsRagdoll(false);
            racer->SetIsDissy(false);
        },
        true);
}

// The ragdoll takes the runner's position, rotation, material and skin, so it can stand in for the
// hidden body. Returns null without a template.
RacerRagdoll* Racer::NewRagdoll(float _duration)
{
    if (m_RagdollPrefab.empty())
        return nullptr;
    Platform::Transform& t = GetTransform();
    Platform::GameObject* copy =
        Platform::Templates::Instantiate(m_RagdollPrefab, t.Position(), t.Rotation());
    RacerRagdoll* ragdoll = copy ? copy->GetComponent<RacerRagdoll>() : nullptr;
    PLATFORM_CHECK_DATA(ragdoll, "Racer: the ragdoll template " + m_RagdollPrefab + " has no RacerRagdoll",
                        nullptr);
    Platform::BodyRenderer* body = m_meshRenderer.Get();
    ragdoll->Init(body ? body->SharedMaterial() : nullptr, _duration);
    SkinAssemble* skin = m_skinAssemble.Get();
    // The skin is attached with the instantiate flag set, as the runner's own skin instance is
    // still needed after the ragdoll.
    if (SkinAssemble* ragdollSkin = copy->GetComponentInChildren<SkinAssemble>())
        if (skin && skin->SkinInstance())
            ragdollSkin->AttachSkin(skin->SkinInstance(), true);
    return ragdoll;
}

// Hides the body and its skin while the ragdoll is shown, then shows them again. If the race was
// decided in the meantime, the winning or losing sequence is started once the body is back.
void Racer::SetIsRagdoll(bool _active)
{
    Platform::BodyRenderer* body = m_meshRenderer.Get();
    if (body)
        body->SetEnabled(!_active);
    if (SkinAssemble* skin = m_skinAssemble.Get())
        if (SkinAssemble* instance = skin->SkinInstance())
            instance->GetGameObject().SetActive(body && body->Enabled());
    if (!_active && m_isWinner.has_value())
    {
        if (*m_isWinner)
            SetDance();
        else
            SetLose();
    }
}

// Does nothing unless asymetricBalancing is on. Without a body or a blink material the runner
// still becomes invulnerable, just with no visible blink.
void Racer::BecomeInvulnerable(float _duration)
{
    if (!RemoteConfigLoader::ABTestingConfig.asymetricBalancing)
        return;
    Platform::BodyRenderer* body = m_meshRenderer.Get();
    // A second hit during a blink must not leave the first endless blink running unowned.
    m_blinkTween.Kill();
    if (body && m_invincibleMat)
    {
        body->SetSharedMaterial(m_invincibleMat);
        // The blink material takes the runner's colour before the fade starts, so the blink keeps
        // that colour.
        if (m_initialMat)
            m_invincibleMat->SetMainColor(m_initialMat->MainColor());
        // A loop count of -1 never ends by itself; the delayed call below, another hit or
        // OnDestroy has to kill it.
        m_blinkTween =
            Platform::RenderTweens::FadeMaterial(m_invincibleMat, "_Color", BlinkAlpha, BlinkLoopSeconds)
                .SetLoops(-1, Platform::LoopType::Restart)
                .SetLink(*this);
    }
    m_isInvulnerable = true;
    Platform::Handle<Racer> self(this);
    QuenloPackages::Tech::ExtendedAction::Delay(
        [self]
        {
            Racer* racer = self.Get();
            if (!racer)
                return;
            if (Platform::BodyRenderer* renderer = racer->m_meshRenderer.Get())
                renderer->SetSharedMaterial(racer->m_initialMat);
            racer->m_isInvulnerable = false;
            HapticManager::NoLongerInvulnerable();
            racer->m_blinkTween.Kill();
        },
        _duration)
        .Frequency(InvulnerabilityPolling)
        .Begin();
}

void Racer::PushBack(float _FinalZ)
{
    StartRoutine(AnimatePushedBack(_FinalZ));
}

// Slides back at 10 units per second, one physics step at a time. With _FinalZ 20 and the runner
// at 23, it stops at about 20.5 after a quarter of a second. A runner already within the margin
// does not move. Only z is written here; while m_pushedBack is set, FixedUpdate does not add
// running speed against the slide.
Platform::Routine Racer::AnimatePushedBack(float _FinalZ)
{
    if (::Controller* controller = m_controller.Get())
        controller->LoseBall(true);
    SetPushedBack(true);
    for (;;)
    {
        Platform::Transform& t = GetTransform();
        Vector3 p = t.Position();
        if (!(p.z > _FinalZ + PushBackMargin))
        {
            m_pushedBack = false;
            co_return;
        }
        p.z -= PushBackSpeed * Platform::Time::FixedDeltaTime();
        t.SetPosition(p);
        co_await Platform::NextPhysicsStep();
    }
}

void Racer::SetPushedBack(bool _pushedBack)
{
    m_pushedBack = _pushedBack;
    if (!_pushedBack)
        return;
    PlayCrossFadeAnimation(ImpactState, ImpactTransition, BodyLayer);
    PlayCrossFadeAnimation(EmptyState, 0.f, ArmsLayer);
}

// A request to run is refused in OffGame and FinishMode and leaves m_run as it was; a request to
// stop is always accepted. _changeAnim matters only when stopping.
void Racer::SetRun(bool _run, bool _changeAnim)
{
    if (_run)
        if (const Master* master = Master::Instance())
            if (master->GameState() == GameState::OffGame || master->GameState() == GameState::FinishMode)
                return;
    m_run = _run;
    if (_run)
        PlayCrossFadeAnimation(LegsRunState, 0.f, BodyLayer);
    else if (_changeAnim)
        PlayCrossFadeAnimation(EmptyState, 0.f, BodyLayer);
}

// m_run is not touched, so a runner hit while running picks up speed again as soon as the flag
// clears. The running animation is restored only in that case.
void Racer::SetIsDissy(bool _isDizzy)
{
    m_isDizzy = _isDizzy;
    if (_isDizzy)
    {
        PlayCrossFadeAnimation(ImpactState, ImpactTransition, BodyLayer);
        PlayCrossFadeAnimation(EmptyState, 0.f, ArmsLayer);
    }
    else if (m_run)
    {
        PlayCrossFadeAnimation(LegsRunState, 0.f, BodyLayer);
        PlayCrossFadeAnimation(ArmsUpState, 0.f, ArmsLayer);
    }
}

// Freezing also makes the runner immune to hits, through the same flag that BecomeInvulnerable
// sets.
void Racer::SetIsFreeze(bool _isFreeze)
{
    m_isInvulnerable = _isFreeze;
    m_isFreeze = _isFreeze;
    if (_isFreeze)
    {
        PlayCrossFadeAnimation(EmptyState, 0.f, BodyLayer);
        PlayCrossFadeAnimation(EmptyState, 0.f, ArmsLayer);
    }
    else if (m_run)
    {
        PlayCrossFadeAnimation(LegsRunState, 0.f, BodyLayer);
        PlayCrossFadeAnimation(ArmsUpState, 0.f, ArmsLayer);
    }
}

// Setting m_isWinner makes the runner immune and stops Move from steering it, which leaves the
// heading to TurnRacer and the swing in FixedUpdate.
void Racer::SetDance()
{
    m_spinning = true;
    m_isWinner = true;
    StartRoutine(SlowDown());
    StartRoutine(TurnRacer());
    PlayCrossFadeAnimation(DanceState, 0.f, BodyLayer);
    PlayCrossFadeAnimation(EmptyState, 0.f, ArmsLayer);
}

// There is no turn or swing here, so the loser keeps the heading it had on the path.
void Racer::SetLose()
{
    m_isWinner = false;
    StartRoutine(SlowDown());
    PlayCrossFadeAnimation(LoseState, 0.f, BodyLayer);
    PlayCrossFadeAnimation(EmptyState, 0.f, ArmsLayer);
}

Platform::Routine Racer::SlowDown()
{
    // Clearing m_run first keeps FixedUpdate from calling ComputeSpeed, which would bring back the
    // full running speed. The max below keeps the runner from moving backwards.
    SetRun(false, false);
    while (m_currentSpeed > 0.f)
    {
        const float dt = Platform::Time::DeltaTime();
        m_currentSpeed = std::max(0.f, m_currentSpeed - SlowDownRate * dt);
        Advance(m_currentSpeed * dt);
        co_await Platform::NextFrame();
    }
}

// Turns from 0 towards -180 degrees in 0.4 seconds; at 0.1 seconds the heading is -45. Each frame
// writes the whole heading, so dance swing steps made in between do not add up.
Platform::Routine Racer::TurnRacer()
{
    for (float t = 0.f;;)
    {
        GetTransform().SetRotation(
            Yaw(Platform::Math::Lerp(0.f, -180.f, Platform::Math::Clamp01(t / TurnDuration))));
        t += Platform::Time::DeltaTime();
        if (!(t < TurnDuration))
            co_return;
        co_await Platform::NextFrame();
    }
}

void Racer::ResetAnim()
{
    m_spinning = false;
    PlayCrossFadeAnimation(EmptyState, 0.f, BodyLayer);
    PlayCrossFadeAnimation(ArmsUpState, 0.f, ArmsLayer);
}

void Racer::SetSkin(SkinAssemble* _skinAssemble, bool _instantiate)
{
    if (SkinAssemble* skin = m_skinAssemble.Get())
        skin->AttachSkin(_skinAssemble, _instantiate);
}

// An inactive runner skips the animation, and the request is not kept for later, so the caller has
// to ask again once the object is active.
void Racer::PlayCrossFadeAnimation(std::string_view _stateName, float _normalizedTransitionDuration,
                                   int _layer, float _normalizedTimeOffset)
{
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (Platform::Animator* animator = m_animator.Get())
        animator->CrossFade(_stateName, _normalizedTransitionDuration, _layer, _normalizedTimeOffset);
}
