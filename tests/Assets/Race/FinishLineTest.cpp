/*
 * Feeds colliders straight into the finish line's trigger handler and records the bool it raises
 * on its event channel, so no physics step has to bring about a contact. What a collider counts as
 * depends on the component beside it: a Player, an Opponent or neither. The handler is called
 * before, during and after the running race, because the game state decides whether a crossing
 * counts.
 */
#include "Assets/scripts/Race/FinishLine.h"
#include "Platform/Physics/BoxCollider.h"
#include "RaceTestScene.h"

#include <gtest/gtest.h>

TEST(FinishLine, ReportsWhichRacerEnteredOnlyWhileTheRaceRuns)
{
    RaceTestScene scene(2);
    scene.world->BeginConstruction();
    FinishLine& line = Platform::GameObject::Create("FinishLine").AddComponent<FinishLine>();
    line.m_EventOnCrossLine = std::make_shared<BoolEvent>();
    auto body = [](const char* name) -> Platform::GameObject&
    {
        Platform::GameObject& o = Platform::GameObject::Create(name);
        o.AddComponent<Platform::BoxCollider>();
        return o;
    };
    Platform::GameObject& playerBody = body("PlayerBody");
    playerBody.AddComponent<Player>();
    Platform::GameObject& botBody = body("BotBody");
    botBody.AddComponent<Opponent>();
    Platform::Collider& player = *playerBody.GetComponent<Platform::Collider>();
    Platform::Collider& bot = *botBody.GetComponent<Platform::Collider>();
    Platform::Collider& ball = *body("Ball").GetComponent<Platform::Collider>();
    scene.world->EndConstruction();
    std::vector<bool> raised;
    line.m_EventOnCrossLine->EventGeneral.Add(
        Platform::Delegate<bool>::Entry(&raised, [&](bool v) { raised.push_back(v); }));

    scene.Frame(); // GameInit: nothing counts yet
    line.OnTriggerEnter(player);
    EXPECT_TRUE(raised.empty());
    scene.Launch();
    line.OnTriggerEnter(ball);
    line.OnTriggerEnter(bot);
    line.OnTriggerEnter(player);
    // The ball adds nothing, the bot gives false and the player true, in the order of the calls.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    scene.master->SetGameState(GameState::FinishMode);
    line.OnTriggerEnter(player);
    EXPECT_EQ(raised.size(), 2u);
}
