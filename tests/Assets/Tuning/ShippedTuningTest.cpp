#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

using namespace Game::Data;
using Platform::AssetRegistry;

namespace
{
// The choice rule of the bot set-up: the highest threshold not above the rating, else the first.
const BotBehaviourData& Pick(const std::vector<std::shared_ptr<BotBehaviourData>>& list, float rating)
{
    const BotBehaviourData* chosen = list.front().get();
    for (const auto& b : list)
        if (b->EloAtLeast <= rating && b->EloAtLeast > chosen->EloAtLeast)
            chosen = b.get();
    return *chosen;
}

// The shipped files are the program's built-in data.
struct ShippedTuning : ::testing::Test
{
    static void SetUpTestSuite() { GameContent::Register(); }
};
} // namespace

TEST_F(ShippedTuning, EveryFileReadsWithoutErrorAndIsRegistered)
{
    Platform::Log::Capture log;
    EXPECT_TRUE(TuningAssets::LoadAll().empty());
    EXPECT_TRUE(log.Lines().empty());
    for (const char* name :
         {TuningAssets::PlayerFixedObstacleMoveData, TuningAssets::PlayerNewObstacleMoveData,
          TuningAssets::PlayerABMoveData, TuningAssets::BotFixedObstacleMoveData,
          TuningAssets::BotNewObstacleMoveData, TuningAssets::BotABMoveData})
    {
        auto m = AssetRegistry::Get<MovementData>(name);
        ASSERT_TRUE(m) << name;
        // Dizziness must not outlast its invulnerability for obstacles that have one.
        EXPECT_GE(m->InvulnerabilityDuration.Hammer, m->StunDuration.Hammer) << name;
        EXPECT_GE(m->InvulnerabilityDuration.Crane, m->StunDuration.Crane) << name;
    }
    EXPECT_TRUE(AssetRegistry::Get<InputData>(TuningAssets::PlayerInputData));
}

TEST_F(ShippedTuning, RacersOfOneVariantRunAlike)
{
    ASSERT_TRUE(TuningAssets::LoadAll().empty());
    const std::pair<const char*, const char*> variants[] = {
        {TuningAssets::PlayerFixedObstacleMoveData, TuningAssets::BotFixedObstacleMoveData},
        {TuningAssets::PlayerNewObstacleMoveData, TuningAssets::BotNewObstacleMoveData},
        {TuningAssets::PlayerABMoveData, TuningAssets::BotABMoveData}};
    for (const auto& [playerName, botName] : variants)
    {
        auto player = AssetRegistry::Get<MovementData>(playerName);
        auto bot = AssetRegistry::Get<MovementData>(botName);
        ASSERT_TRUE(player && bot);
        EXPECT_FLOAT_EQ(player->BaseSpeed, bot->BaseSpeed) << botName;
        EXPECT_FLOAT_EQ(player->StunDuration.Default, bot->StunDuration.Default) << botName;
        EXPECT_FLOAT_EQ(player->StunDuration.Hammer, bot->StunDuration.Hammer) << botName;
        EXPECT_FLOAT_EQ(player->Speeder.SpeedDown, bot->Speeder.SpeedDown) << botName;
    }
}

TEST_F(ShippedTuning, BehaviourListsSpanTheRatingFromEasyToStrong)
{
    ASSERT_TRUE(TuningAssets::LoadAll().empty());
    for (const char* folder : {TuningAssets::BotBehaviours, TuningAssets::BotBehavioursAbReactionTime})
    {
        auto list = AssetRegistry::GetAll<BotBehaviourData>(folder);
        ASSERT_GE(list.size(), 4u) << folder;
        EXPECT_FLOAT_EQ(list.front()->EloAtLeast, 0.f) << folder;
        EXPECT_GE(list.back()->EloAtLeast, 0.9f) << folder;
        for (size_t i = 1; i < list.size(); ++i)
        {
            const BotBehaviourData& easier = *list[i - 1];
            const BotBehaviourData& harder = *list[i];
            // Authored in ascending order, so the unsorted scene order equals the sorted one.
            EXPECT_GT(harder.EloAtLeast, easier.EloAtLeast) << folder << " " << i;
            EXPECT_GE(harder.PrecisionOnTargets, easier.PrecisionOnTargets) << folder << " " << i;
            EXPECT_LE(harder.ReactionTime, easier.ReactionTime) << folder << " " << i;
            EXPECT_LE(harder.FireCoolDownDuration / harder.FireRate,
                      easier.FireCoolDownDuration / easier.FireRate)
                << folder << " " << i;
        }
        // Each rank of the four-step rating gets its own behaviour.
        const float ranks[] = {0.f, 0.375f, 0.675f, 0.975f};
        for (int r = 1; r < 4; ++r)
            EXPECT_NE(&Pick(list, ranks[r]), &Pick(list, ranks[r - 1])) << folder << " rank " << r;
        // A rating of 0.5 (a first start) meets the middle behaviour, with both rubber bands on.
        const BotBehaviourData& middle = Pick(list, 0.5f);
        EXPECT_FLOAT_EQ(middle.EloAtLeast, 0.5f) << folder;
        EXPECT_TRUE(middle.IsWaitingForPlayer && middle.IsCatchingUpForPlayer) << folder;
        EXPECT_FALSE(middle.CanTouchPlayerTarget) << folder;
    }
}
