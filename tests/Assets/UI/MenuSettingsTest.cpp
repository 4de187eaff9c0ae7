// The menu's small settings pop-up: the gear opens and closes it, and its vibration button
// writes the saved hapticsOn at once and shows the matching icon.
#include "Assets/scripts/UI/MenuSettings.h"
#include "Assets/GameTestWorld.h"
#include "Assets/UI/UiTaps.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/PlayerDataFile.h"

#include <gtest/gtest.h>

TEST(MenuSettings, TheGearTogglesThePopUpAndVibrationIsSavedAtOnce)
{
    GameTestWorld game;
    UiTaps taps(*game.world);
    ASSERT_TRUE(game.StartGame());
    game.Run(0.5);
    MenuSettings& menu = *game.world->FindObjectOfType<MenuSettings>();
    PlayDataSP& saved = *PlayDataSP::control.Get();
    Platform::GameObject& popUp = *menu.menuSettings.Get();
    EXPECT_FALSE(popUp.ActiveSelf());

    taps.Tap("Gear");
    EXPECT_TRUE(popUp.ActiveSelf());
    EXPECT_TRUE(menu.b_menuSettingsOn);
    EXPECT_EQ(menu.buttonVibrationImg.Get()->GetSprite(),
              menu.buttonVibrationImgInactive); // first start: off

    for (bool expected : {true, false, true})
    {
        taps.Tap("Vibration");
        EXPECT_EQ(saved.hapticsOn, expected);
        EXPECT_EQ(PlayerDataFile::Load(saved.savePath).Value().hapticsOn, expected);
        EXPECT_EQ(menu.buttonVibrationImg.Get()->GetSprite(),
                  expected ? menu.buttonVibrationImgActive : menu.buttonVibrationImgInactive);
    }
    EXPECT_EQ(Master::Instance()->GameState(), GameState::GameInit);

    taps.Tap("Gear");
    EXPECT_FALSE(popUp.ActiveSelf());
    EXPECT_FALSE(menu.b_menuSettingsOn);
}
