// The race end acts once, level 1 is not scored, and a level number at the top of its range
// stays there.
#include "Assets/Race/RaceTestScene.h"
#include "Platform/Storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <limits>

// The loss is still sent to the SDK, with score 0 and the level padded to five digits, but it adds
// no race result and leaves no rating file behind.
TEST(Master, ALossOnLevelOneReportsNothingToTheRating)
{
    RaceTestScene scene(1);
    scene.Frame();
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
    EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
              (std::vector<Platform::Sdk::SdkCall>{{"GameFinished", {"false", "0", "00001"}}}));
    EXPECT_TRUE(scene.Results().empty());
    EXPECT_FALSE(Platform::AtomicFile::Exists(scene.dir.File("elo.dat")));
}

TEST(Master, TheBonusStretchEndsOnceWhateverCrashesFollow)
{
    struct Case
    {
        const char* name;
        int wallsPassed; // 3 of 3: the last wall ended it before the crashes
        int coins;
    };
    const Case cases[] = {{"a second crash", 1, 30}, {"a crash after the last wall", 3, 50}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RaceTestScene scene(4, 3);
        scene.Frame();
        scene.Launch();
        scene.crossLine->EventGeneral.Invoke(true);
        for (int i = 0; i < c.wallsPassed; ++i)
            scene.wallCross->EventGeneral.Invoke(false);
        // With one wall of three passed, this first crash ends the stretch. After three walls it
        // has ended already, so both cases reach the snapshot below in the same state.
        if (c.wallsPassed < 3)
            scene.crash->EventGeneral.Invoke(true);
        // Taken after the end, so that anything the two further crashes made the player do would
        // show up as a difference.
        const std::vector<std::string> callsAtEnd = scene.player->calls;
        scene.crash->EventGeneral.Invoke(true);
        scene.crash->EventGeneral.Invoke(true);
        EXPECT_EQ(scene.player->calls, callsAtEnd) << "no second stop or push-back";
        EXPECT_EQ(scene.Results(), std::vector<bool>{true});
        EXPECT_EQ(scene.sdk.Count("GameFinished"), 1u);
        int offGames = 0;
        // Subscribed only now, so the count covers just the changes to OffGame that follow the end
        // of the stretch.
        scene.master->Fsm().Subscribe(Platform::Delegate<GameState, GameState>::Entry(
            &offGames, [&](GameState next, GameState) { offGames += next == GameState::OffGame ? 1 : 0; }));
        int rewards = 0;
        // Zero serves as the mark for no reward yet. Putting it back after each hit lets a second
        // reward be counted too, even one of the same amount.
        scene.reward->m_rewardValue = 0;
        for (int frame = 0; frame < 300; ++frame)
        {
            scene.Frame();
            if (scene.reward->m_rewardValue != 0)
            {
                ++rewards;
                scene.reward->m_rewardValue = 0;
            }
        }
        EXPECT_EQ(rewards, 1) << "the reward is given once";
        EXPECT_EQ(offGames, 1);
        EXPECT_EQ(scene.master->RewardAmount(), c.coins);
    }
}

TEST(Master, TheNextLevelAfterTheLargestStaysTheLargest)
{
    // Adding one to this value would overflow a signed integer, so the step to the next level has
    // to stop here, both in memory and in the saved file.
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    RaceTestScene scene(Largest);
    scene.Frame();
    ASSERT_EQ(PlayDataSP::control->level, Largest);
    scene.master->Reset();
    EXPECT_EQ(PlayDataSP::control->level, Largest);
    EXPECT_EQ(PlayerDataFile::Load(scene.dir.File("kezc9de32XC2.dat")).Value().level, Largest);
    EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
}

TEST(Master, ALostRaceReportsAScoreOfZeroEvenWhenTheScoreCountsTheLevel)
{
    RaceTestScene scene(12);
    // Set before the level is played, so the reported score would show the level if a loss did not
    // force it to 0.
    RemoteConfigLoader::ABTestingConfig.appRaterMoreFrequent = 1;
    scene.Frame();
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
              (std::vector<Platform::Sdk::SdkCall>{{"GameFinished", {"false", "0", "00012"}}}));
}
