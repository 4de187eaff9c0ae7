#pragma once
// While a race runs: decides every frame which racer leads, keeps a spinning crown over the
// leader, and watches for the moments the bot is clearly winning so the offer to attack it can be
// raised once per race. In the bonus stretch it counts the walls passed and announces the last.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/GeneralEvent.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

class Racer;

class RaceManager : public Quenlo::Pattern::SingletonMB<RaceManager>
{
public:
    class RvOpportunity;

    /// The bot's track starts this far ahead of the player's.
    static constexpr float c_opponentOffset = 4.0f;
    /// Below this difference in Z (world units) two racers are level.
    static constexpr float c_levelTolerance = 1e-3f;

    // --- Fields (scene data where noted) ---
    Platform::Handle<Platform::Transform> m_crownTarget; // scene data; the crown is its child
    Platform::Handle<Platform::Transform> m_crown;       // scene data
    float m_rotationSpeed = 100.f;
    float m_moveSpeed = 1.f;
    float m_crownHeight = 2.f;
    /// Z of the player's finish line; the level generator writes it.
    float m_finishLine = 0.f;
    Platform::Handle<Racer> m_player;
    Platform::Handle<Racer> m_opponent;
    std::shared_ptr<BoolEvent> m_eventOnWallCross;                // scene data
    std::shared_ptr<BoolEvent> m_eventOnLastWallCross;            // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;                // scene data; not used here
    std::shared_ptr<GeneralEvent<>> m_eventShowFreezeOpportunity; // scene data
    Platform::Handle<Racer> m_racerAhead;
    int32_t m_totalFinalWall = 0; // scene data
    int32_t m_currentWallPassed = 0;
    std::vector<std::unique_ptr<RvOpportunity>> m_rvOpportunities;

    RaceManager();
    ~RaceManager() override;

    /// Enabled exactly while the race runs.
    bool OnRace() const { return Enabled(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnStateChanged(GameState _NewState, GameState _PreviousState);
    void OnWallPass(bool _);
    void OnLastWallCross(bool _);
    void setFinishLine(float _finishLine) { m_finishLine = _finishLine; }

    void SetCrown(GameState _NewState);
    void CheckFirstRacer();
    void UpdateCrown();
    void CheckRvOpportunity();

    /// Raises the attack offer and closes it for the rest of the race.
    void RaiseOpportunity();
    /// Whether the current leader is the player.
    bool PlayerLeads() const;

protected:
    void OnDestroySpecific() override;

private:
    void PlaceAnchorOver(const Racer& _racer);
    /// The racers of the player and opponent managers.
    void TakeRacers();

    bool m_stateSubscribed = false;
    bool m_wallSubscribed = false;
};
