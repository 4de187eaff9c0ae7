/*
 * Appends the course of the races to the file at Path, one JSON object per line. Handlers
 * subscribed in Awake turn each game event into a line at once through Write. Two things wait for
 * LateUpdate instead: following both racers across their obstacles, and the summary of a finished
 * level. OnDestroy undoes the subscriptions, and WriteSeed stands apart, using a stream of its own
 * rather than m_file.
 */
#include "Assets/scripts/Race/RaceTrace.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/GameStateName.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/UI/RewardCredits.h"
#include "Assets/scripts/UI/ScreenShows.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"

#include <cstdio>

void RaceTrace::WriteSeed(uint32_t seed)
{
    // An empty path means no trace is wanted, so nothing is created or logged.
    if (Path.empty())
        return;
    std::ofstream file(Path, std::ios::app);
    file << "{\"t\":0.00,\"event\":\"seed\",\"value\":" << seed << "}\n";
    // A stream that could not be opened is still in its failed state here, so this check reports
    // that case too.
    if (!file)
        Platform::Log::Error("RaceTrace: cannot write the seed to " + Path);
}

void RaceTrace::Awake()
{
    m_file.open(Path, std::ios::app);
    // Returning before any subscription leaves m_subscribed false, so OnDestroy has nothing to
    // undo. LateUpdate may still run, but Write drops its lines because the stream has failed.
    if (!m_file)
    {
        Platform::Log::Error("RaceTrace: cannot open " + Path + "; nothing is traced");
        return;
    }
    if (Master* master = Master::Instance())
        master->Fsm().Subscribe(this, &RaceTrace::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Add(this, &RaceTrace::OnCrossLine);
    if (m_eventOnWallCross)
        m_eventOnWallCross->EventGeneral.Add(this, &RaceTrace::OnWallPass);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Add(this, &RaceTrace::OnCrash);
    Cible::OnAnyTargetHit.Add(this, &RaceTrace::OnAnyTargetHit);
    Door::OnAnyDoorAction.Add(this, &RaceTrace::OnAnyDoorAction);
    Obstacle::OnAnyStun.Add(this, &RaceTrace::OnAnyStun);
    Controller::OnAnyThrow.Add(this, &RaceTrace::OnAnyThrow);
    ScreenShows::OnAnyScreenShow.Add(this, &RaceTrace::OnAnyScreenShow);
    RewardCredits::OnAnyRewardCredited.Add(this, &RaceTrace::OnAnyRewardCredited);
    m_subscribed = true;
}

void RaceTrace::OnDestroy()
{
    if (!m_subscribed)
        return;
    // Every Add in Awake needs its Remove here. The events of Cible, Door, Obstacle, Controller,
    // ScreenShows and RewardCredits are static and outlive this object, so a handler left behind
    // could be called after its destruction.
    m_subscribed = false;
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &RaceTrace::OnStateChanged);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &RaceTrace::OnCrossLine);
    if (m_eventOnWallCross)
        m_eventOnWallCross->EventGeneral.Remove(this, &RaceTrace::OnWallPass);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Remove(this, &RaceTrace::OnCrash);
    Cible::OnAnyTargetHit.Remove(this, &RaceTrace::OnAnyTargetHit);
    Door::OnAnyDoorAction.Remove(this, &RaceTrace::OnAnyDoorAction);
    Obstacle::OnAnyStun.Remove(this, &RaceTrace::OnAnyStun);
    Controller::OnAnyThrow.Remove(this, &RaceTrace::OnAnyThrow);
    ScreenShows::OnAnyScreenShow.Remove(this, &RaceTrace::OnAnyScreenShow);
    RewardCredits::OnAnyRewardCredited.Remove(this, &RaceTrace::OnAnyRewardCredited);
}

void RaceTrace::OnStateChanged(GameState _NewState, GameState)
{
    Write("state", std::string("\"value\":\"") + GameStateName(_NewState) + "\"");
    // Restarting at GameInit, together with the increment before use in OnWallPass, gives the
    // first wall of each race index 1.
    if (_NewState == GameState::GameInit)
        m_wallsPassed = 0;
    // The summary is only marked as due here, because other listeners of the same state change,
    // whose results it reports, may not have run yet.
    if (_NewState == GameState::OffGame)
        m_endPending = true;
}

void RaceTrace::OnCrossLine(bool _isPlayer)
{
    Write("finishLine", std::string("\"who\":\"") + (_isPlayer ? "player" : "opponent") + "\"");
}

void RaceTrace::OnWallPass(bool)
{
    Write("wallPass", "\"index\":" + std::to_string(++m_wallsPassed));
}

void RaceTrace::OnCrash(bool)
{
    Write("crash", "");
}

void RaceTrace::OnAnyThrow(const Controller& _thrower)
{
    // Anything without the "player" tag is written as the opponent.
    const bool player = _thrower.GetGameObject().CompareTag("player");
    Write("throw", std::string("\"who\":\"") + (player ? "player" : "opponent") + "\"");
}

void RaceTrace::OnAnyTargetHit(const HitInfo& _HitInfo)
{
    Write("targetHit", "\"team\":" + std::to_string(_HitInfo.m_Team) +
                           ",\"perfect\":" + (_HitInfo.m_IsPerfectHit ? "true" : "false"));
}

void RaceTrace::OnAnyDoorAction(const Door& _door)
{
    // An activated door is a closed one, hence the swapped true and false.
    Write("door", std::string("\"track\":\"") + (_door.playerTrack ? "player" : "opponent") +
                      "\",\"open\":" + (_door.ObstacleActivated ? "false" : "true"));
}

namespace
{
// Two decimals, as every number of the trace.
std::string Seconds(double seconds)
{
    // Ratings go through this function as well as times. A text too long for the buffer is cut
    // off, not written past its end.
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", seconds);
    return text;
}

// A template name as a JSON string's contents.
std::string Escaped(const std::string& text)
{
    std::string out;
    // Quotes and backslashes gain a backslash, so a"b becomes a\"b, and control characters below
    // 0x20 are dropped. The cast matters where char is signed: without it the bytes of non-ASCII
    // UTF-8 letters would be negative and would be dropped too.
    for (char c : text)
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) >= 0x20)
            out += c;
    return out;
}

const char* Who(const Racer& _racer)
{
    return _racer.GetGameObject().CompareTag("player") ? "player" : "opponent";
}
} // namespace

void RaceTrace::OnAnyStun(const Racer& _racer, const Obstacle* _obstacle, float _seconds)
{
    // A stun without an obstacle is written with source "none" and an empty name, so the line has
    // the same members either way.
    const char* source = _obstacle ? EObstacleName(_obstacle->ObstacleIndex()) : "none";
    const std::string name = _obstacle ? _obstacle->GetGameObject().Name() : std::string();
    Write("stun", std::string("\"who\":\"") + Who(_racer) + "\",\"source\":\"" + source + "\",\"name\":\"" +
                      Escaped(name) + "\",\"seconds\":" + Seconds(_seconds));
}

void RaceTrace::OnAnyScreenShow(const std::string& _name)
{
    Write("screen", "\"name\":\"" + _name + "\"");
}

void RaceTrace::OnAnyRewardCredited(int32_t _coins)
{
    Write("coins", "\"coins\":" + std::to_string(_coins));
}

// Compares the current state with m_following, which holds whether the previous followed frame was
// racing. The first racing frame starts both trackers, later ones follow, and the first frame
// after the race stops them. If the master or a racer is missing, m_following stays unchanged, so
// the pending start or stop is made on a later frame.
void RaceTrace::FollowCrossings(GameState state)
{
    const Master* master = Master::Instance();
    const PlayerManager* players = PlayerManager::Instance();
    const OpponentManager* opponents = OpponentManager::Instance();
    const Racer* player = players ? players->Racer() : nullptr;
    const Racer* opponent = opponents ? opponents->Racer() : nullptr;
    if (!master || !player || !opponent)
        return;
    const bool racing = state == GameState::GameMode;
    if (racing && !m_following)
    {
        // Start copies the list, so the trackers do not depend on the master's layout staying as
        // it is.
        m_playerCrossings.Start(master->Layout().player);
        m_opponentCrossings.Start(master->Layout().opponent);
    }
    if (!racing && !m_following)
        return;
    const double now = Platform::Time::GameTime();
    const auto follow = [&](ObstacleCrossings& crossings, const Racer& racer)
    {
        const float z = racer.GetTransform().Position().z;
        // A racer without data is measured against the base speed of a default MovementData.
        const float speed = racer.Data() ? racer.Data()->BaseSpeed : Game::Data::MovementData().BaseSpeed;
        // The callback captures by reference, which holds because the trackers call it only during
        // Follow or Stop and do not store it.
        const auto report = [&](const LevelLayout::PlacedObstacle& obstacle, double seconds, double lost)
        {
            Write("obstacle", std::string("\"who\":\"") + Who(racer) + "\",\"kind\":\"" + obstacle.kind +
                                  "\",\"name\":\"" + Escaped(obstacle.name) +
                                  "\",\"seconds\":" + Seconds(seconds) + ",\"lost\":" + Seconds(lost));
        };
        if (racing)
            crossings.Follow(z, now, speed, report);
        else
            crossings.Stop(z, now, speed, report);
    };
    follow(m_playerCrossings, *player);
    follow(m_opponentCrossings, *opponent);
    // Updated only after both racers are handled, since both calls belong to the same start,
    // follow or stop step.
    m_following = racing;
}

void RaceTrace::LateUpdate()
{
    // Crossings come first, so when a race's last obstacle lines and its levelEnd fall in the same
    // frame, the obstacles are written before the summary.
    if (const Master* master = Master::Instance())
        FollowCrossings(master->GameState());
    if (!m_endPending)
        return;
    // Cleared before the master is checked: without a master the summary is dropped, not tried
    // again each frame.
    m_endPending = false;
    const Master* master = Master::Instance();
    if (!master)
        return;
    // The rating after this result, and the lowest rating of the bot behaviour this race had.
    const Elo* elo = Elo::Instance.Get();
    const OpponentManager* opponents = OpponentManager::Instance();
    const OpponentController* bot = opponents ? opponents->Controller() : nullptr;
    // "rating" and "botFrom" are left out when their source does not exist, so a reader of the
    // trace must treat both as optional. A lost level writes this line alone, a won one adds the
    // reward line.
    Write("levelEnd", "\"level\":" + std::to_string(Master::SavedLevel()) +
                          ",\"won\":" + (master->m_playerIsWinner ? "true" : "false") +
                          (elo ? ",\"rating\":" + Seconds(elo->EloData.elo) : std::string()) +
                          (bot ? ",\"botFrom\":" + Seconds(bot->CurrentData().EloAtLeast) : std::string()));
    if (master->m_playerIsWinner)
        Write("reward", "\"coins\":" + std::to_string(master->RewardAmount()));
}

// Takes members as finished JSON text without the leading comma, so callers must do their own
// quoting and escaping. At game time 12.5, Write("crash", "") gives {"t":12.50,"event":"crash"},
// and a third wall gives {"t":12.50,"event":"wallPass","index":3}.
void RaceTrace::Write(const std::string& event, const std::string& members)
{
    if (!m_file)
        return;
    char time[32];
    std::snprintf(time, sizeof(time), "%.2f", Platform::Time::GameTime());
    m_file << "{\"t\":" << time << ",\"event\":\"" << event << "\"" << (members.empty() ? "" : ",") << members
           << "}\n";
    // Flushing after each line passes it to the system at once, so the lines already written are
    // not lost in the stream's buffer if the app ends abruptly.
    m_file.flush();
}
