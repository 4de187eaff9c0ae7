/*
 * Toggles the crane between wound up and dropped, with ObstacleActivated true while the chains are
 * down. Awake collects the chains, Init then rigs each of them with this crane, and target hits
 * run Action. The second hit, the timer and the ball all end in ResetCrane, which puts the flag,
 * the timed call and the chains back together.
 */
#include "Assets/scripts/Obstacles/Crane.h"

#include "Assets/scripts/Obstacles/Chain.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/TimedCall.h"

void Crane::Awake()
{
    Obstacle::Awake();
    m_Chains.clear();
    for (Chain* chain : GetGameObject().GetComponentsInChildren<Chain>(true))
        m_Chains.push_back(Platform::Handle<Chain>(chain));
}

void Crane::Init()
{
    Obstacle::Init();
    for (const Platform::Handle<Chain>& handle : m_Chains)
        if (Chain* chain = handle.Get())
            chain->Init(this);
}

void Crane::Start()
{
    Obstacle::Start();
    ObstacleActivated = false;
    SetColors();
}

void Crane::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    Action();
}

float Crane::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Crane;
}

float Crane::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Crane;
}

void Crane::Action()
{
    const bool wasActive = ObstacleActivated;
    ObstacleActivated = !ObstacleActivated;
    if (wasActive)
    {
        ResetCrane();
        return;
    }
    // The timer reuses the toggle: after 7 s the crane is still active, so Action takes the reset
    // branch. A hit at 3 s gets there first and cancels this call.
    m_resetCall = Platform::InvokeAfter(*this, DropSeconds, [this] { Action(); });
    for (const Platform::Handle<Chain>& handle : m_Chains)
        if (Chain* chain = handle.Get())
            chain->DropBall();
    SetColors();
}

void Crane::ResetCrane()
{
    // A call left pending would run Action on a wound-up crane and drop it again.
    Platform::CancelTimedCall(*this, m_resetCall);
    ObstacleActivated = false;
    for (const Platform::Handle<Chain>& handle : m_Chains)
        if (Chain* chain = handle.Get())
            chain->ResetBall();
    SetColors();
}
