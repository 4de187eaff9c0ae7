#include "Assets/scripts/Race/RaceTrace.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Race/GameStateName.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

#include <cstdio>

void RaceTrace::Awake()
{
    m_file.open(Path, std::ios::app);
    if (!m_file)
    {
        Platform::Log::Error("RaceTrace: cannot open " + Path + "; nothing is traced");
        return;
    }
    if (Master* master = Master::Instance())
        master->Fsm().Subscribe(this, &RaceTrace::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Add(this, &RaceTrace::OnCrossLine);
    Cible::OnAnyTargetHit.Add(this, &RaceTrace::OnAnyTargetHit);
    Controller::OnAnyThrow.Add(this, &RaceTrace::OnAnyThrow);
    m_subscribed = true;
}

void RaceTrace::OnDestroy()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &RaceTrace::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &RaceTrace::OnCrossLine);
    Cible::OnAnyTargetHit.Remove(this, &RaceTrace::OnAnyTargetHit);
    Controller::OnAnyThrow.Remove(this, &RaceTrace::OnAnyThrow);
}

void RaceTrace::OnStateChanged(GameState _NewState, GameState)
{
    Write("state", std::string("\"value\":\"") + GameStateName(_NewState) + "\"");
    if (_NewState == GameState::OffGame)
        m_endPending = true;
}

void RaceTrace::OnCrossLine(bool _isPlayer)
{
    Write("finishLine", std::string("\"who\":\"") + (_isPlayer ? "player" : "opponent") + "\"");
}

void RaceTrace::OnAnyThrow(const Controller& _thrower)
{
    const bool player = _thrower.GetGameObject().CompareTag("player");
    Write("throw", std::string("\"who\":\"") + (player ? "player" : "opponent") + "\"");
}

void RaceTrace::OnAnyTargetHit(const HitInfo& _HitInfo)
{
    Write("targetHit", "\"team\":" + std::to_string(_HitInfo.m_Team) +
                           ",\"perfect\":" + (_HitInfo.m_IsPerfectHit ? "true" : "false"));
}

void RaceTrace::LateUpdate()
{
    if (!m_endPending)
        return;
    m_endPending = false;
    const Master* master = Master::Instance();
    if (!master)
        return;
    Write("levelEnd", "\"level\":" + std::to_string(Master::SavedLevel()) +
                          ",\"won\":" + (master->m_playerIsWinner ? "true" : "false"));
    if (master->m_playerIsWinner)
        Write("reward", "\"coins\":" + std::to_string(master->RewardAmount()));
}

void RaceTrace::Write(const std::string& event, const std::string& members)
{
    if (!m_file)
        return;
    char time[32];
    std::snprintf(time, sizeof(time), "%.2f", Platform::Time::GameTime());
    m_file << "{\"t\":" << time << ",\"event\":\"" << event << "\"," << members << "}\n";
    m_file.flush();
}
