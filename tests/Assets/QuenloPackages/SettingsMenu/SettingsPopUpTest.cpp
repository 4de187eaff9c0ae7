// The settings pop-up in the real main scene, tapped through the UI event system: the gear and
// the small pop-up open it, its switches show and save the player's settings at once, the
// consent row follows the SDK's answer and opens its consent settings, and close fades it out.
#include "Assets/Content/SettingsContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/HapticToggle.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/SoundToggle.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/Buttons/WithdrawConsentButton.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/PopUpSettings.h"
#include "Assets/UI/UiTaps.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/UI/Toggle.h"

#include <gtest/gtest.h>

using namespace QuenloPackages::Tech::SettingsMenu;
using Platform::GameObject;

namespace
{
class SettingsPopUpTest : public ::testing::Test
{
protected:
    /// The main scene in GameInit, for a player to whom consent rules apply.
    void Start()
    {
        game.sdk.SetConsentApplies(true);
        ASSERT_TRUE(game.StartGame());
        game.Run(0.5); // the menu and the settings corner fade in
        saved = PlayDataSP::control.Get();
        ASSERT_NE(saved, nullptr);
    }
    /// Opens the full pop-up through the gear and the small pop-up, and waits for the fade.
    void OpenPopUp()
    {
        taps.Tap("Gear");
        taps.Tap("Settings");
        game.Run(0.4);
    }
    PlayerData OnDisk() const { return PlayerDataFile::Load(saved->savePath).Value(); }
    template <class T> T& Control() const { return *game.world->FindObjectOfType<T>(true); }

    GameTestWorld game;
    UiTaps taps{*game.world};
    PlayDataSP* saved = nullptr;
};
} // namespace

TEST_F(SettingsPopUpTest, TheGearOpensItAndItsSwitchesSaveAtOnce)
{
    Start();
    PopUpSettings* popUp = PopUpSettings::Instance();
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->Visible());
    Platform::Toggle& sound = *Control<SoundToggle>().m_Toggle.Get();
    Platform::Toggle& haptics = *Control<HapticToggle>().m_Toggle.Get();
    // The switches show the saved values of a first start.
    EXPECT_EQ(sound.IsOn(), saved->soundOn);
    EXPECT_FALSE(haptics.IsOn());

    OpenPopUp();
    EXPECT_TRUE(popUp->Visible());
    EXPECT_EQ(Master::Instance()->GameState(), GameState::GameInit); // the taps did not start the race

    const bool soundBefore = saved->soundOn;
    taps.Tap(sound.GetGameObject());
    EXPECT_EQ(saved->soundOn, !soundBefore);
    EXPECT_EQ(OnDisk().soundOn, !soundBefore);
    taps.Tap(haptics.GetGameObject());
    EXPECT_TRUE(saved->hapticsOn);
    EXPECT_TRUE(OnDisk().hapticsOn);

    taps.Tap("Close");
    game.Run(0.4);
    EXPECT_FALSE(popUp->Visible());
    // A tap where a switch was no longer reaches it.
    taps.Tap(haptics.GetGameObject());
    EXPECT_TRUE(saved->hapticsOn);
}

TEST(SettingsPopUp, TheConsentRowFollowsTheSdksAnswer)
{
    for (bool applies : {false, true})
    {
        SCOPED_TRACE(applies);
        GameTestWorld fresh;
        fresh.sdk.SetConsentApplies(applies);
        ASSERT_TRUE(fresh.StartGame());
        fresh.Frames(2);
        const WithdrawConsentButton& consent = *fresh.world->FindObjectOfType<WithdrawConsentButton>(true);
        EXPECT_EQ(consent.IsActive(), applies);
        EXPECT_EQ(consent.GetGameObject().ActiveInHierarchy(), applies);
        EXPECT_EQ(fresh.sdk.Count("QueryConsentApplies"), 1u);
    }
}

TEST_F(SettingsPopUpTest, WithdrawConsentOpensTheSdksSettingsAndClosesThePopUp)
{
    Start();
    OpenPopUp();
    game.sdk.ClearCalls();
    taps.Tap("Consent");
    EXPECT_EQ(game.sdk.CallsNamed("OpenConsentSettings"),
              (std::vector<Platform::Sdk::SdkCall>{{"OpenConsentSettings", {"none"}}}));
    game.Run(0.4);
    EXPECT_FALSE(PopUpSettings::Instance()->Visible());
}

TEST(SettingsPopUp, AConsentAnswerArrivingAfterThePopUpIsGoneChangesNothing)
{
    GameTestWorld game;
    GameContent::Install(*game.world);
    Platform::GameObject* canvas =
        Platform::Templates::Instantiate(GameContent::SettingsContent::CanvasTemplate);
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(game.sdk.Count("QueryConsentApplies"), 1u);
    Platform::DestroyImmediate(canvas);
    game.sdk.SetConsentApplies(false);
    game.sdk.Update(0.0); // the answer reaches a button that no longer exists
    EXPECT_EQ(game.world->FindObjectOfType<WithdrawConsentButton>(true), nullptr);
}
