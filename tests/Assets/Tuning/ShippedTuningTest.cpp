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

TEST_F(ShippedTuning, BehaviourListsGiveTheChoiceAFirstEntryAndThresholdsWithinTheRating)
{
    // The bot set-up takes the first entry when the rating is below every threshold, so each list
    // needs one, and a rating lives in [0, 1]. Which behaviour a rating meets is content, checked
    // through the set-up's own choice once it exists.
    ASSERT_TRUE(TuningAssets::LoadAll().empty());
    for (const char* folder : {TuningAssets::BotBehaviours, TuningAssets::BotBehavioursAbReactionTime})
    {
        auto list = AssetRegistry::GetAll<BotBehaviourData>(folder);
        ASSERT_FALSE(list.empty()) << folder;
        for (size_t i = 0; i < list.size(); ++i)
        {
            EXPECT_GE(list[i]->EloAtLeast, 0.f) << folder << " " << i;
            EXPECT_LE(list[i]->EloAtLeast, 1.f) << folder << " " << i;
        }
    }
}
