// The skin-progress pop-up between a level and the next: after its delay of real time it shows
// when there is a ball to unlock and runs the caller's continuation once its close is tapped;
// without the shop, with every ball owned or with no registry it runs the continuation after the
// delay, with no pop-up.
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Assets/Skins/SkinPopUpWorld.h"
#include "Assets/UI/UiTaps.h"

#include <gtest/gtest.h>

TEST(BallProgressScreen, TheContinuationRunsWhenThePopUpClosesOrAfterTheDelayWhenThereIsNoPopUp)
{
    struct Case
    {
        const char* name;
        SkinPopUpWorld::Situation setup;
        bool popUp;
    };
    const Case cases[] = {
        {"a ball to unlock", {2}, true},
        {"without the shop", {2, {}, {}, false}, false},
        {"every ball owned", {2, {201, 202, 203, 204, 205}}, false},
        {"no registry", {2, {}, {}, true, false}, false},
    };
    constexpr double Delay = 1.75;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SkinPopUpWorld game(c.setup);
        UiTaps taps(*game.world);
        BallProgressScreen& screen = SkinPopUpWorld::Screen();
        game.Run(0.5);
        EXPECT_FALSE(screen.Visible()) << "hidden from the start";
        int ran = 0;
        screen.DisplayProgressionSkin([&ran] { ++ran; }, Delay);
        game.Run(Delay - 0.1);
        EXPECT_FALSE(screen.Visible());
        EXPECT_EQ(ran, 0);
        game.Run(0.2);
        EXPECT_EQ(screen.Visible(), c.popUp);
        EXPECT_EQ(ran, c.popUp ? 0 : 1);
        if (!c.popUp)
        {
            const auto stored = game.StoredOnDisk();
            EXPECT_TRUE(!stored || stored->m_IdCollectible == -1) << "no progress";
            if (!c.setup.shopFlag)
            {
                EXPECT_FALSE(stored.has_value()) << "nothing written without the shop";
                EXPECT_FALSE(screen.m_unlockProgression->GetGameObject().ActiveInHierarchy())
                    << "the progression hides without the shop";
            }
            continue;
        }
        game.Run(1.5); // faded in, the bar filled
        EXPECT_EQ(ran, 0) << "until the player closes it";
        taps.Tap("ContinueButton");
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(screen.Visible());
        EXPECT_EQ(game.StoredOnDisk()->ToString(), "201 : 1 / 4");
        screen.ClosePopUp();
        EXPECT_EQ(ran, 1) << "once";
    }
}

TEST(BallProgressScreen, AFullBarShowsTheUnlockPanelWhoseShopButtonAlsoClosesThePopUp)
{
    SkinPopUpWorld game(SkinPopUpWorld::Situation(5));
    UiTaps taps(*game.world);
    BallProgressScreen& screen = SkinPopUpWorld::Screen();
    int ran = 0;
    screen.DisplayProgressionSkin([&ran] { ++ran; }, 0);
    game.Run(1.5);
    ASSERT_TRUE(screen.Visible());
    const UnlockPanel* panel = SkinPopUpWorld::Progression().m_UnlockPanel.Get();
    ASSERT_TRUE(panel->GetGameObject().ActiveInHierarchy());
    // A ball without an icon shows the stand-in in its colour.
    const auto* lava = SkinPopUpWorld::Collectibles().FindWithConfigId(201);
    const Platform::Image& icon = *panel->m_IconSkin.Get();
    EXPECT_EQ(icon.GetSprite(), lava->Icon() ? lava->Icon() : panel->m_iconStandIn);
    const Platform::Color shown = lava->Icon() ? Platform::Color{1.f, 1.f, 1.f, 1.f} : lava->Color();
    EXPECT_EQ(icon.GetColor().r, shown.r);
    EXPECT_EQ(icon.GetColor().g, shown.g);
    EXPECT_EQ(icon.GetColor().b, shown.b);
    taps.Tap("ShopButton");
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(SkinPopUpWorld::Owned(201));
    EXPECT_FALSE(screen.Visible());
}
