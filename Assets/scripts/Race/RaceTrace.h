#pragma once
// Appends one JSON line per game event to a file, stamped with the game time, for tests,
// autoplay and support: {"t":12.34,"event":"state","value":"GameMode"}. Events: "state",
// "finishLine" (who), "throw" (who), "targetHit" (team, perfect), "levelEnd" (level, won) and "reward"
// (coins). Sits beside the game master; a file that cannot be opened is reported once and traces nothing.
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Platform/Core/Component.h"

#include <fstream>
#include <memory>
#include <string>

class Controller;
class HitInfo;

class RaceTrace : public Platform::Component
{
public:
    /// The file traced to; empty: no trace component is added to the main scene.
    static inline std::string Path;

    /// Finish line crossed channel; scene data.
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnStateChanged(GameState _NewState, GameState _PreviousState);
    void OnCrossLine(bool _isPlayer);
    void OnAnyTargetHit(const HitInfo& _HitInfo);
    void OnAnyThrow(const Controller& _thrower);

private:
    /// `members` are the event's own members, already written as JSON ("\"who\":\"player\"").
    void Write(const std::string& event, const std::string& members);

    std::ofstream m_file;
    bool m_subscribed = false;
    /// The race ended this frame; its result and reward are written once the master has set them.
    bool m_endPending = false;
};
