/*
 * Checks how the opponent's tuning is chosen and what the manager does with the bot in a level.
 * The first tests give hand-made lists and flags to the static choosers, and activate a manager to
 * see how it orders its lists. The scene tests start the whole game and work through the master:
 * they change level, launch the run, and look at the bot. They also tie the parts together, since
 * a race result changes the rating, and the rating picks the behaviour at the next layout.
 */
#include "Assets/scripts/Racers/OpponentManager.h"

#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/MovementVariant.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Data::BotBehaviourData;

namespace
{
// A behaviour told apart by its reaction time.
BotBehaviourData Behaviour(float eloAtLeast, float id)
{
    BotBehaviourData b;
    b.EloAtLeast = eloAtLeast;
    // The reaction time serves as the entry's label, so it has to be unique within a list, even
    // where thresholds are equal.
    b.ReactionTime = id;
    return b;
}

// Reduces a list to its labels in order, so that a failed order check prints plain numbers.
std::vector<float> Ids(const std::vector<BotBehaviourData>& list)
{
    std::vector<float> ids;
    for (const BotBehaviourData& b : list)
        ids.push_back(b.ReactionTime);
    return ids;
}
} // namespace

TEST(OpponentManager, TheBehaviourIsTheHighestThresholdNotAboveTheRatingAmongThoseRaisingIt)
{
    const std::vector<BotBehaviourData> sorted = {Behaviour(0.f, 1), Behaviour(0.2f, 2), Behaviour(0.2f, 3),
                                                  Behaviour(0.5f, 4), Behaviour(0.8f, 5)};
    // As the reaction-time list is used without the simple rating: in its scene order.
    const std::vector<BotBehaviourData> unsorted = {Behaviour(0.6f, 1), Behaviour(0.1f, 2),
                                                    Behaviour(0.9f, 3)};
    const std::vector<BotBehaviourData> lowestAbove = {Behaviour(0.3f, 1), Behaviour(0.5f, 2)};
    struct Case
    {
        const std::vector<BotBehaviourData>* list;
        float elo;
        float id;
    };
    // The expected ids follow a scan that starts with the first entry and moves on only to a
    // threshold that is higher than the current one and not above the rating. For 0.5 over the
    // unsorted list it starts at 0.6; 0.1 is within the rating but lower than 0.6, and 0.9 is
    // above the rating, so entry 1 stays.
    const Case cases[] = {
        {&sorted, 0.f, 1},       {&sorted, 0.5f, 4},
        {&sorted, 1.f, 5},       {&sorted, 0.3f, 2} /* the first of equal thresholds */,
        {&sorted, 0.79f, 4},     {&unsorted, 0.f, 1},
        {&unsorted, 0.5f, 1}, // the first, above the rating, is kept
        {&unsorted, 0.7f, 1},    {&unsorted, 1.f, 3},
        {&lowestAbove, 0.f, 1}, // below every threshold: the lowest
        {&lowestAbove, 0.5f, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpponentManager::GetBotBehaviourFrom(*c.list, c.elo).ReactionTime, c.id)
            << "rating " << c.elo << " over " << c.list->size() << " entries";

    // An empty list must give a default behaviour and a single log line, captured here so it can
    // be counted.
    Platform::Log::Capture log;
    const BotBehaviourData none = OpponentManager::GetBotBehaviourFrom({}, 0.5f);
    EXPECT_EQ(none.ReactionTime, BotBehaviourData().ReactionTime);
    EXPECT_EQ(none.EloAtLeast, BotBehaviourData().EloAtLeast);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(OpponentManager, TheReactionTimeListIsSortedOnlyUnderTheSimpleRatingAndBothStably)
{
    for (bool simpleElo : {false, true})
    {
        GameTestWorld game;
        RemoteConfigLoader::ABTestingConfig.simpleElo = simpleElo;
        Platform::GameObject& object = Platform::GameObject::Create("OpponentManager");
        // Kept inactive while the component is added, so that the lists can be filled before the
        // manager starts. Activating it is what sorts them.
        object.SetActive(false);
        OpponentManager& manager = object.AddComponent<OpponentManager>();
        manager.m_allBotBehaviours = {Behaviour(0.5f, 1), Behaviour(0.f, 2), Behaviour(0.5f, 3)};
        manager.m_allBotBehavioursAbReactionTime = {Behaviour(0.8f, 1), Behaviour(0.2f, 2),
                                                    Behaviour(0.2f, 3)};
        object.SetActive(true);
        // Entries 1 and 3 share the threshold 0.5 and must keep their order behind entry 2 at 0,
        // under either setting.
        EXPECT_EQ(Ids(manager.m_allBotBehaviours), (std::vector<float>{2, 1, 3})) << simpleElo;
        // Sorted, the two entries at 0.2 come first in their old order, then the one at 0.8;
        // unsorted, the list stays as filled.
        const std::vector<float> expected =
            simpleElo ? std::vector<float>{2, 3, 1} : std::vector<float>{1, 2, 3};
        EXPECT_EQ(Ids(manager.m_allBotBehavioursAbReactionTime), expected);
    }
}

TEST(OpponentManager, EachVariantOfObstaclesPlaysItsOwnMovementTuning)
{
    // The three hold the same default values, but shared pointers compare by address, so the check
    // still tells them apart.
    auto fixed = std::make_shared<Game::Data::MovementData>();
    auto fresh = std::make_shared<Game::Data::MovementData>();
    auto other = std::make_shared<Game::Data::MovementData>();
    struct Case
    {
        bool fixedObstacles;
        bool newObstacles;
        bool newLevelsNewObstacles;
        std::shared_ptr<Game::Data::MovementData> chosen;
    };
    // With all flags set, fixed obstacles win. Without them, either of the two flags for new
    // obstacles is enough for the fresh tuning, and with no flag the other one is left.
    const Case cases[] = {{true, true, true, fixed},
                          {false, true, false, fresh},
                          {false, false, true, fresh},
                          {false, false, false, other},
                          {true, false, false, fixed}};
    for (const Case& c : cases)
    {
        ABTestingConfig ab;
        ab.fixedObstacles = c.fixedObstacles;
        ab.newObstacles = c.newObstacles;
        ab.newLevelsNewObstacles = c.newLevelsNewObstacles;
        EXPECT_EQ(MovementVariant::Choose(ab, fixed, fresh, other), c.chosen)
            << c.fixedObstacles << c.newObstacles << c.newLevelsNewObstacles;
    }
}

class OpponentManagerScene : public ::testing::Test, public GameTestWorld
{
protected:
    using GameTestWorld::Run;
    // A fatal failure in SetUp keeps the test body from running on a game that did not start.
    void SetUp() override { ASSERT_TRUE(StartGame()); }

    Racer& Bot() const { return *OpponentManager::Instance()->Racer(); }
    /// Moves to `level` and lays it out again, back in GameInit.
    void Level(int32_t level)
    {
        // Written before Retry, which lays out the level stored here.
        PlayDataSP::control.Get()->level = level;
        // From the end of a race, as the game replays or moves on.
        Master::Instance()->Fsm().m_State = GameState::OffGame;
        Master::Instance()->Retry();
        Frame();
    }
};

TEST_F(OpponentManagerScene, NoBotRunsOnLevelOneAndItIsBackFromLevelTwoWithTheRatingsBehaviour)
{
    OpponentManager& manager = *OpponentManager::Instance();
    EXPECT_FALSE(Bot().GetGameObject().ActiveSelf());
    Master::Instance()->LaunchRun();
    Run(3.0);
    EXPECT_EQ(Master::Instance()->GameState(), GameState::GameMode);
    EXPECT_FALSE(Bot().GetGameObject().ActiveSelf());
    // The run has been in the race state, yet the inactive bot has not moved along the track.
    EXPECT_EQ(Bot().GetTransform().Position().z, 3.f);

    // A new player's rating is 0.5; the shipped cohort plays the reaction-time list.
    ASSERT_TRUE(RemoteConfigLoader::ABTestingConfig.reactionTime);
    Level(2);
    EXPECT_TRUE(Bot().GetGameObject().ActiveSelf());
    const BotBehaviourData& inForce = manager.Controller()->CurrentData();
    // A threshold equal to the rating counts as reached.
    EXPECT_EQ(inForce.EloAtLeast, 0.5f);
    EXPECT_EQ(
        inForce.ReactionTime,
        OpponentManager::GetBotBehaviourFrom(manager.m_allBotBehavioursAbReactionTime, 0.5f).ReactionTime);
    EXPECT_EQ(manager.m_allBotBehavioursAbReactionTime.size(),
              Platform::AssetRegistry::GetAll<BotBehaviourData>(
                  Game::Data::TuningAssets::BotBehavioursAbReactionTime)
                  .size());
    // A loss at 0.5 with no other result lowers the rating to 0.3: the next level's bot is easier.
    Elo::Instance.Get()->OnGameOver(false);
    Level(3);
    // 0.2 is the highest threshold not above the new rating of 0.3.
    EXPECT_EQ(manager.Controller()->CurrentData().EloAtLeast, 0.2f);
    // Going back hides a bot that was already active, which the check at the start of the game
    // could not show.
    Level(1);
    EXPECT_FALSE(Bot().GetGameObject().ActiveSelf());
}

TEST_F(OpponentManagerScene, AFreezeHoldsTheBotInIceWithItsFrozenLookForFiveRealSeconds)
{
    OpponentManager& manager = *OpponentManager::Instance();
    // Level one has no active bot to freeze.
    Level(2);
    Master::Instance()->LaunchRun();
    Run(1.0);
    Racer& bot = Bot();
    Platform::GameObject& ice = *manager.m_iceObject.Get();
    const Platform::Renderer& look = *bot.GetGameObject().GetComponentInChildren<Platform::Renderer>(true);
    EXPECT_FALSE(ice.ActiveSelf());
    ASSERT_EQ(look.SharedMaterial(), manager.defaultMat);

    Platform::Time::SetTimeScale(0.5f); // the freeze counts real seconds
    manager.FreezeOpponent();
    // Taken right after the freeze, as the mark for both the standstill and the later restart.
    const float z = bot.GetTransform().Position().z;
    EXPECT_TRUE(bot.IsFreeze());
    EXPECT_TRUE(bot.IsInvulnerable());
    EXPECT_TRUE(ice.ActiveSelf());
    const Platform::Vector3 iceAt = ice.GetTransform().Position() - bot.GetTransform().Position();
    // Half a unit above the bot, straight up.
    EXPECT_NEAR(iceAt.x, 0.f, 1e-4f);
    EXPECT_NEAR(iceAt.y, 0.5f, 1e-4f);
    EXPECT_NEAR(iceAt.z, 0.f, 1e-4f);
    EXPECT_EQ(look.SharedMaterial(), manager.m_materialFreeze);
    Run(2.4); // 4.8 real seconds
    EXPECT_TRUE(bot.IsFreeze());
    // Compared exactly: a frozen bot must not creep at all.
    EXPECT_EQ(bot.GetTransform().Position().z, z);
    // At half speed this adds 0.4 real seconds, 5.2 in all, so the freeze has to end between the
    // two checks.
    Run(0.2);
    EXPECT_FALSE(bot.IsFreeze());
    EXPECT_FALSE(ice.ActiveSelf());
    EXPECT_EQ(look.SharedMaterial(), manager.defaultMat);
    // Back to normal speed before the last stretch, in which the thawed bot must gain ground
    // again.
    Platform::Time::SetTimeScale(1.f);
    Run(0.5);
    EXPECT_GT(bot.GetTransform().Position().z, z);
}
