/*
 * Two values make the picture: m_relativePos, which FollowTarget adds to the target's position
 * each physics step, and the Euler angles, written straight to the transform. Awake subscribes to
 * the master's state machine, whose changes either reset both values or start a routine that
 * blends both away from the race settings. The routine changes the offset but not the position,
 * which follows when FixedUpdate next runs FollowTarget.
 */
#include "Assets/scripts/Presentation/CameraBehaviour.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"

#include <algorithm>

// The weight eases in and out: t = 0.25 gives 0.0625 × 2.5 = 0.156, and t = 0.5 gives exactly half
// way.
Platform::Vector3 CameraBehaviour::SmoothStep(const Platform::Vector3& a, const Platform::Vector3& b, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    return a + (b - a) * (t * t * (3.f - 2.f * t));
}

void CameraBehaviour::Awake()
{
    if (Master* master = Master::Instance())
    {
        master->Fsm().Subscribe(this, &CameraBehaviour::OnStateChanged);
        m_subscribed = true;
    }
}

void CameraBehaviour::Start()
{
    if (PlayerManager* players = PlayerManager::Instance(); players && players->Racer())
        m_followingTarget = Platform::Handle<Platform::Transform>(&players->Racer()->GetTransform());
}

void CameraBehaviour::OnDestroy()
{
    // m_subscribed limits this to a subscription that Awake really made.
    if (Master* master = Master::Instance(); master && m_subscribed)
        master->Fsm().Unsubscribe(this, &CameraBehaviour::OnStateChanged);
    m_subscribed = false;
}

void CameraBehaviour::FixedUpdate()
{
    FollowTarget();
}

void CameraBehaviour::FollowTarget()
{
    // Without a target the camera stays where it is.
    if (const Platform::Transform* target = m_followingTarget.Get())
        GetTransform().SetPosition(target->Position() + m_relativePos);
}

void CameraBehaviour::Initialize()
{
    m_relativePos = m_relativePosRace;
    FollowTarget();
    GetTransform().SetEulerAngles(m_rotationRace);
}

void CameraBehaviour::MoveToFinalSettings()
{
    StartRoutine(SmoothTransition());
}

void CameraBehaviour::OnStateChanged(GameState _NewState, GameState _PreviousState)
{
    if (_NewState == GameState::GameInit)
        Initialize();
    else if (_NewState == GameState::FinishMode)
        MoveToFinalSettings();
    else if (WonWithoutBonusStretch(_NewState, _PreviousState))
        StartRoutine(GlideFromRace(m_relativePosWin, m_rotationWin));
}

bool CameraBehaviour::WonWithoutBonusStretch(GameState _NewState, GameState _PreviousState)
{
    const Master* master = Master::Instance();
    return _NewState == GameState::OffGame && _PreviousState == GameState::GameMode && master &&
           master->m_playerIsWinner;
}

Platform::Routine CameraBehaviour::SmoothTransition()
{
    return GlideFromRace(m_relativePosFinal, m_rotationFinal);
}

Platform::Routine CameraBehaviour::GlideFromRace(Platform::Vector3 relativePos, Platform::Vector3 rotation)
{
    const float duration = m_transitionTime ? m_transitionTime->Value : 0.f;
    float t = 0.f;
    // The first pass applies the race values at t = 0. With a duration of 1 s and steps of 0.02 s
    // there are about 50 passes, and the assignments after the loop land exactly on the end
    // values.
    while (t < 1.f)
    {
        m_relativePos = SmoothStep(m_relativePosRace, relativePos, t);
        GetTransform().SetEulerAngles(SmoothStep(m_rotationRace, rotation, t));
        co_await Platform::NextPhysicsStep();
        // A glide of no length ends at once rather than dividing by zero.
        t = duration > 0.f ? t + Platform::Time::FixedDeltaTime() / duration : 1.f;
    }
    m_relativePos = relativePos;
    GetTransform().SetEulerAngles(rotation);
}
