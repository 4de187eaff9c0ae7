// The skins unlocked by finishing levels, on the game's pop-up: each showing counts one level
// towards the first ball not owned, which needs max(1, its sort number + 1 - the level) of them;
// a full bar grants it when the pop-up closes, and the next showing targets the following one.
#include "Assets/scripts/Skins/SkinUnlockProgression.h"
#include "Assets/Skins/SkinPopUpWorld.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using Situation = SkinPopUpWorld::Situation;

// A showing after finishing `level`; whether it said there was nothing to unlock.
bool Show(int32_t level)
{
    // The callback refers to these locals, so it has to run before ShowProgression returns; the
    // check on `called` makes sure that it did.
    bool nothing = true;
    bool called = false;
    SkinPopUpWorld::Progression().ShowProgression(level,
                                                  [&](bool nothingToUnlock)
                                                  {
                                                      called = true;
                                                      nothing = nothingToUnlock;
                                                  });
    EXPECT_TRUE(called);
    return nothing;
}

const SkinUnlockInfo& Record()
{
    // Refers to the live record, so each call sees the state after the latest showing or closing.
    return SkinPopUpWorld::Progression().GetSkinUnlockInfo();
}

std::string Percent(int count, int need)
{
    // Rounds to the nearest whole percent: 2 of 3 is 66.7 and gives "67%", where a plain cast
    // would give 66.
    return std::to_string(static_cast<int>(std::lround(100.0 * count / need))) + "%";
}

// A null component counts as not active, and so does one whose parent is switched off.
bool Active(const Platform::Component* component)
{
    return component && component->GetGameObject().ActiveInHierarchy();
}
} // namespace

TEST(SkinUnlockProgression, EachShowingCountsOneLevelTowardsTheNextBallAndAFullBarGrantsItOnClose)
{
    struct Case
    {
        const char* name;
        Situation setup;
        int32_t firstShownAfter; // level
        int32_t target;
        int need;
        int32_t following; // targeted after the grant
        int followingNeed;
    };
    // Ball 201 has the sort number 5 and 202 has 10. From level 1, 201 needs 5 + 1 - 1 = 5
    // showings; from level 6, 202 needs 10 + 1 - 6 = 5. At level 7, 201 would need -1, which is
    // raised to 1, and at level 8 the next ball needs 10 + 1 - 8 = 3.
    const Case cases[] = {
        {"a new player from level 1", {1}, 1, 201, 5, 202, 5},
        {"due at 10, first shown after level 6", {6}, 6, 202, 5, 203, 5},
        // Level 7 is reached within the run: the start-up did not grant it.
        {"due at 5, first shown after level 7", {4}, 7, 201, 1, 202, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkinPopUpWorld game(c.setup);
        SkinUnlockProgression& progression = SkinPopUpWorld::Progression();
        for (int count = 1; count <= c.need; ++count)
        {
            SCOPED_TRACE("showing " + std::to_string(count));
            // The level rises with each showing, yet the need stays as worked out at the first
            // one: a new player at level 2 still sees 5, not 4.
            const int32_t level = c.firstShownAfter + count - 1;
            ASSERT_FALSE(Show(level));
            EXPECT_EQ(Record().m_IdCollectible, c.target);
            EXPECT_EQ(Record().m_ProgressCurrent, count);
            EXPECT_EQ(Record().m_ProgressMax, c.need);
            // Runs a little past the fill time, so the bar and its text have reached their final
            // values.
            game.Run(progression.m_ProgressDuration + 0.1);
            const bool full = count == c.need;
            EXPECT_EQ(progression.m_textUnlock->GetText(), Percent(count, c.need));
            // Both images cover the part still to be done, so their fill shrinks: 2 of 5 leaves
            // 0.6.
            EXPECT_FLOAT_EQ(progression.m_progressBarAnim->FillAmount(), 1.f - float(count) / float(c.need));
            EXPECT_FLOAT_EQ(progression.m_maskProgression->FillAmount(), 1.f - float(count) / float(c.need));
            EXPECT_EQ(Active(progression.m_UnlockPanel.Get()), full);
            EXPECT_EQ(Active(progression.m_iconSkin.Get()), !full);
            EXPECT_EQ(progression.m_canCollect, full);
            EXPECT_FALSE(SkinPopUpWorld::Owned(c.target)) << "granted only on close";
            // Closes the pop-up, which is the step that grants the ball and writes the record.
            progression.OnButtonClick();
            EXPECT_EQ(SkinPopUpWorld::Owned(c.target), full);
            // Read back from the settings file, so a change held only in memory would not pass.
            const auto stored = game.StoredOnDisk();
            ASSERT_TRUE(stored.has_value()) << "written on close";
            EXPECT_EQ(stored->ToString(), Record().ToString());
        }
        const int32_t next = c.firstShownAfter + c.need;
        // The first showing after a grant picks the next ball, counts this level for it at once
        // and puts the icon back in place of the unlock panel.
        ASSERT_FALSE(Show(next));
        EXPECT_EQ(Record().m_IdCollectible, c.following);
        EXPECT_EQ(Record().m_ProgressCurrent, 1);
        EXPECT_EQ(Record().m_ProgressMax, c.followingNeed);
        EXPECT_FALSE(Active(progression.m_UnlockPanel.Get())) << "hidden again";
        EXPECT_TRUE(Active(progression.m_iconSkin.Get()));
    }
}

TEST(SkinUnlockProgression, ABallBoughtBetweenTwoLevelsMovesTheBarToTheFollowingOneFromZero)
{
    SkinPopUpWorld game(Situation(2));
    ASSERT_FALSE(Show(2));
    // At level 2 the need for 201 is 5 + 1 - 2 = 4.
    EXPECT_EQ(Record().ToString(), "201 : 1 / 4");
    SkinPopUpWorld::Progression().OnButtonClick();
    SkinPopUpWorld::Collectibles().Collect(201, 1); // bought in the shop
    // The target is now owned, so its count is dropped. Ball 202 needs 10 + 1 - 3 = 8, and the 1
    // is this showing alone.
    ASSERT_FALSE(Show(3));
    EXPECT_EQ(Record().ToString(), "202 : 1 / 8");
}

TEST(SkinUnlockProgression, ClosingBeforeTheBarHasFilledStillWritesTheCountAndGrantsAFullBar)
{
    struct Case
    {
        int32_t level;
        bool granted;
        const char* written;
    };
    // At level 5 the need is 5 + 1 - 5 = 1, so a single showing fills the bar.
    const Case cases[] = {{2, false, "201 : 1 / 4"}, {5, true, "201 : 1 / 1"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        SkinPopUpWorld game(Situation(c.level));
        ASSERT_FALSE(Show(c.level));
        // One tick is 1/60 s. The grant must follow from the count, not from how far the animation
        // has come.
        game.world->Tick(); // the bar has barely moved
        SkinPopUpWorld::Progression().OnButtonClick();
        EXPECT_EQ(SkinPopUpWorld::Owned(201), c.granted);
        const auto stored = game.StoredOnDisk();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->ToString(), c.written);
    }
}

TEST(SkinUnlockProgression, AStartAtLevelTwelveGrantsTheBallsDueBeforeAndTargetsTheThirdWithFourLevels)
{
    // The balls due at 5 and 10 lie below level 12 and are granted at start-up. Ball 203, due at
    // 15, then needs 15 + 1 - 12 = 4.
    SkinPopUpWorld game(Situation(12));
    EXPECT_TRUE(SkinPopUpWorld::Owned(201));
    EXPECT_TRUE(SkinPopUpWorld::Owned(202));
    EXPECT_FALSE(SkinPopUpWorld::Owned(203));
    ASSERT_FALSE(Show(12));
    EXPECT_EQ(Record().ToString(), "203 : 1 / 4");
}

TEST(SkinUnlockProgression, AGrantHappensOnceHoweverOftenThePopUpClosesAfterIt)
{
    SkinPopUpWorld game(Situation(5));
    SkinUnlockProgression& progression = SkinPopUpWorld::Progression();
    ASSERT_FALSE(Show(5));
    progression.OnButtonClick();
    ASSERT_TRUE(SkinPopUpWorld::Owned(201));
    // The grant clears both the flag and the id, so a further close finds nothing to hand out.
    EXPECT_FALSE(progression.m_canCollect);
    EXPECT_EQ(progression.m_idToCollect, -1);
    // Taken back (say by a reset): a later close, as when nothing was left to show, gives nothing.
    SkinPopUpWorld::Collectibles().FindWithConfigId(201)->ForceSet(0, false);
    progression.OnButtonClick();
    progression.OnButtonClick();
    EXPECT_FALSE(SkinPopUpWorld::Owned(201));
}

TEST(SkinUnlockProgression, NoCategoryOrEveryBallOwnedIsNothingToUnlockAndLeavesTheRecordAlone)
{
    struct Case
    {
        const char* name;
        Situation setup;
        int32_t category;
        const char* logged; // empty: nothing
    };
    const Case cases[] = {
        {"every ball owned", {3, {201, 202, 203, 204, 205}}, 19, ""},
        {"no such category", {3}, 4242, "no shop category 4242"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkinPopUpWorld game(c.setup);
        // Set after the start-up and before the showing, which looks the category up by this id.
        SkinPopUpWorld::Progression().m_idCategorie = c.category;
        // Opened after the world is built, so it holds only what the showing logs.
        const Platform::Log::Capture log;
        EXPECT_TRUE(Show(3));
        // The record keeps its default id and no key reaches the settings file, so a later showing
        // starts from a clean state.
        EXPECT_EQ(Record().m_IdCollectible, -1);
        EXPECT_FALSE(game.StoredOnDisk().has_value());
        if (*c.logged)
        {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST(SkinUnlockProgression, AnUnreadableRecordIsLoggedAndTheCountStartsOverForTheNextBall)
{
    // One text breaks off inside a member name, one is an array and one has its id as a string;
    // all three are refused in the same way.
    const char* stored[] = {R"({"m_IdCollectible": 201, "m_Progre)", "[201, 3, 4]",
                            R"({"m_IdCollectible": "201"})"};
    for (const char* text : stored)
    {
        SCOPED_TRACE(text);
        // Has to exist before the game, because the stored text is read while the world is being
        // built.
        const Platform::Log::Capture log;
        SkinPopUpWorld game({2, {}, text});
        EXPECT_TRUE(log.Contains("SkinUnlockInfoKey")) << "read at start-up";
        EXPECT_EQ(Record().ToString(), "-1 : 0 / 5");
        // The refused text leaves no target and no count behind, so ball 201 starts at 1 of 5 + 1
        // - 2 = 4.
        ASSERT_FALSE(Show(2));
        EXPECT_EQ(Record().ToString(), "201 : 1 / 4");
        SkinPopUpWorld::Progression().OnButtonClick();
        EXPECT_EQ(game.StoredOnDisk()->ToString(), "201 : 1 / 4") << "a good record replaces it";
    }
}
