#pragma once
// The bot's runner on its track with the master held in a race state (its own frames, which lay
// out a level, never run), and bare obstacles with one target each placed around it.
#include "Assets/Content/TargetTemplate.h"
#include "Assets/Obstacles/ObstacleFixture.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/RacerIA.h"
#include "Platform/Core/Transform.h"

class BotFixture : public ObstacleFixture
{
protected:
    static constexpr float BotX = -2.4f;

    BotFixture()
    {
        master = &Platform::GameObject::Create("Master").AddComponent<Master>();
        master->SetEnabled(false);
        master->Fsm().m_State = GameState::GameInit;
        player = &Platform::GameObject::Create("PlayerRunner").GetTransform();
        bot = &Runner(0.f, BotX, RacerModel::OpponentTemplate);
        bot->SetRun(false, false);
        controller = bot->GetGameObject().GetComponent<OpponentController>();
        ia = bot->GetGameObject().GetComponent<RacerIA>();
        controller->m_playerTrans = Platform::Handle<Platform::Transform>(player);
        controller->SetBotBehaviour(behaviour);
    }

    /// A bare obstacle with one target at `at`, of the given kind of track and type.
    Cible& TargetAt(const Platform::Vector3& at, bool playerTrack = false,
                    ObstacleType type = ObstacleType::Shared)
    {
        Platform::GameObject& go = Platform::GameObject::Create("Obstacle");
        go.GetTransform().SetPosition(at);
        Obstacle& obstacle = go.AddComponent<Obstacle>();
        obstacle.playerTrack = playerTrack;
        obstacle.ObstacleType = type;
        Cible& target = TargetTemplate::Add(go.GetTransform(), Platform::Vector3(0.f));
        target.Init(&obstacle);
        return target;
    }

    /// Starts the race for the bot and the master's listeners.
    void StartRace() { master->SetGameState(GameState::GameMode); }

    Game::Data::BotBehaviourData behaviour;
    Master* master = nullptr;
    Platform::Transform* player = nullptr;
    Racer* bot = nullptr;
    OpponentController* controller = nullptr;
    RacerIA* ia = nullptr;
};
