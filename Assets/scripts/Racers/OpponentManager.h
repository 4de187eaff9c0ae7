#pragma once
// Prepares the bot's runner: its movement tuning for the cohort, its skill at every level start
// chosen by the player's rating (no bot on level 1), and the freeze the attack video buys: ice
// round the bot, its frozen look and icon, and the release a few real seconds later.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Material.h"

#include <memory>
#include <vector>

class OpponentController;
class OpponentStateIconBehaviour;

namespace Platform
{
class GameObject;
class Renderer;
} // namespace Platform

class OpponentManager : public Quenlo::Pattern::SingletonMB<OpponentManager>
{
public:
    /// The ice block sits this far above the bot's feet.
    static constexpr float IceHeight = 0.5f;

    // --- Fields (scene data where noted) ---
    /// The bot's runner object; scene data.
    Platform::Handle<Platform::Transform> m_opponent;
    std::shared_ptr<const Game::Data::MovementData> m_FixedObstacleMoveData; // scene data
    std::shared_ptr<const Game::Data::MovementData> m_NewObstacleMoveData;   // scene data
    std::shared_ptr<const Game::Data::MovementData> m_botABMoveData;         // scene data
    /// Skill levels; sorted by rating threshold at creation.
    std::vector<Game::Data::BotBehaviourData> m_allBotBehaviours; // scene data
    /// Skill levels of the reaction-time variant; sorted only under the simple rating.
    std::vector<Game::Data::BotBehaviourData> m_allBotBehavioursAbReactionTime; // scene data
    float m_freezeDuration = 5.f;
    Platform::Handle<Platform::GameObject> m_iceObject;       // scene data
    Platform::Handle<OpponentStateIconBehaviour> m_stateIcon; // scene data
    std::shared_ptr<Platform::Material> m_materialFreeze;     // scene data
    std::shared_ptr<Platform::Material> defaultMat;

    /// The body and controller found on m_opponent when this component was created.
    ::Racer* Racer() const { return m_racer.Get(); }
    ::OpponentController* Controller() const;

    void Awake() override;
    void Start() override;

    /// Freezes the bot for m_freezeDuration real seconds.
    void FreezeOpponent();
    /// The entry for the player's rating: the one with the highest threshold not above it among
    /// those after the first that raise the threshold, else the first. The defaults for an empty list.
    static Game::Data::BotBehaviourData
    GetBotBehaviourFrom(const std::vector<Game::Data::BotBehaviourData>& _list);
    /// The same for an explicit rating.
    static Game::Data::BotBehaviourData
    GetBotBehaviourFrom(const std::vector<Game::Data::BotBehaviourData>& _list, float _elo);
    void OnStateChanged(GameState _newState, GameState _previousState);

protected:
    void OnDestroySpecific() override;

private:
    /// The first renderer on the bot's object or its children.
    Platform::Renderer* BotRenderer() const;

    Platform::Handle<::Racer> m_racer;
    Platform::Handle<::OpponentController> m_controller;
    bool m_stateSubscribed = false;
};
