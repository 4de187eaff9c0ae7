#pragma once
// Appends one JSON line per game event to a file, stamped with the game time, for tests,
// autoplay and support: {"t":12.34,"event":"state","value":"GameMode"}. Events: "state",
// "finishLine" (who), "throw" (who), "wallPass" (index: the walls passed so far this race),
// "crash", "targetHit" (team, perfect), "door" (track, open), "stun" (who, source: the obstacle kind
// that did it or "none" for a ball or a brick, name: its object's, seconds), "obstacle" (who, kind,
// name: the template's, seconds: spent over its floor box, lost: of those, beyond a free run), "levelEnd"
// (level, won, rating: after this result, botFrom: the lowest rating of the bot behaviour that raced),
// "reward" (coins), "screen" (name: a screen starts to show) and "coins" (coins: what a collected reward
// credited, once its last coin has landed). A run's lines start with "seed" (value: the run's seed,
// which replays it). Sits beside the game master; a file that cannot be opened is
// reported once and traces nothing.
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/ObstacleCrossings.h"
#include "Platform/Core/Component.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

class Controller;
class Door;
class HitInfo;
class Obstacle;
class Racer;

class RaceTrace : public Platform::Component
{
public:
    /// The file traced to; empty: no trace component is added to the main scene.
    static inline std::string Path;
    /// Appends the run's seed line to Path (none when Path is empty).
    static void WriteSeed(uint32_t seed);

    /// Finish line crossed channel; scene data.
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;
    /// Multiplier wall passed and crash channels; scene data.
    std::shared_ptr<BoolEvent> m_eventOnWallCross;
    std::shared_ptr<BoolEvent> m_eventOnCrashOnWall;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnStateChanged(GameState _NewState, GameState _PreviousState);
    void OnCrossLine(bool _isPlayer);
    void OnWallPass(bool _);
    void OnCrash(bool _);
    void OnAnyTargetHit(const HitInfo& _HitInfo);
    void OnAnyDoorAction(const Door& _door);
    void OnAnyStun(const Racer& _racer, const Obstacle* _obstacle, float _seconds);
    void OnAnyThrow(const Controller& _thrower);
    void OnAnyScreenShow(const std::string& _name);
    void OnAnyRewardCredited(int32_t _coins);

private:
    /// `members` are the event's own members, already written as JSON ("\"who\":\"player\"").
    void Write(const std::string& event, const std::string& members);
    /// Follows both racers over their tracks' obstacles while the race runs.
    void FollowCrossings(GameState state);

    // The player's and the bot's way through their obstacles, and whether a race is followed.
    ObstacleCrossings m_playerCrossings;
    ObstacleCrossings m_opponentCrossings;
    bool m_following = false;

    std::ofstream m_file;
    bool m_subscribed = false;
    /// The race ended this frame; its result and reward are written once the master has set them.
    bool m_endPending = false;
    /// Multiplier walls passed in this race (the wall-pass event's index).
    int m_wallsPassed = 0;
};
