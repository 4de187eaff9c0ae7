// The HUD over the real main scene: the coin counter's panel on the menu and the end screens only,
// the bot's pointer during the race from level 2 on, over the bot or at the screen's edge when it
// has fallen behind, with its state icon freezing and coming back.
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/UI/CurrencyView.h"
#include "Assets/scripts/UI/OffScreenIndicator.h"
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/OffScreenIndicatorScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

TEST(HudContent, TheCounterShowsOnTheMenuAndEndScreensThePointerDuringTheRace)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    CurrencyView& currency = *CurrencyView::Instance();
    OffScreenIndicatorScreen& pointers = *OffScreenIndicatorScreen::Instance();
    // The panel is the counter's.
    EXPECT_TRUE(
        currency.GetGameObject().GetComponentInChildren<Quenlo::Meta::Collectibles::CollectibleCounter>());
    struct Step
    {
        GameState state;
        bool counter, pointer;
    };
    for (const Step& step : {Step{GameState::GameInit, true, false}, Step{GameState::GameMode, false, true},
                             Step{GameState::FinishMode, false, false}, Step{GameState::OffGame, true, false},
                             Step{GameState::GameInit, true, false}})
    {
        master.m_playerIsWinner = step.state == GameState::FinishMode;
        master.SetGameState(step.state);
        game.Frames(30);
        EXPECT_EQ(currency.Visible(), step.counter) << static_cast<int>(step.state);
        EXPECT_EQ(pointers.Visible(), step.pointer) << static_cast<int>(step.state);
    }
}

TEST(HudContent, FromLevelTwoThePointerFollowsTheBotAndItsIconFreezes)
{
    Platform::Screen::SetSize(540, 960);
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    Platform::GameObject& slot = OffScreenIndicatorScreen::Instance()->GetGameObject();
    MenuScreen::Instance()->TapToStart();
    game.Frames(5);
    EXPECT_FALSE(slot.ActiveSelf()); // no bot on level 1
    master.SetGameState(GameState::OffGame);

    PlayDataSP::control->level = 2;
    master.Retry();
    game.Frames(2);
    MenuScreen::Instance()->TapToStart();
    game.Frames(30);
    ASSERT_TRUE(slot.ActiveInHierarchy());
    const OffScreenIndicator& indicator = *slot.GetComponent<OffScreenIndicator>();
    const UIArrowhead& arrowhead = *indicator.m_arrowhead.Get();
    const Platform::RectTransform& pointer =
        *arrowhead.GetGameObject().GetComponent<Platform::RectTransform>();
    // At the start the bot runs beside the player, ahead on its left: the pointer stands over it.
    EXPECT_TRUE(arrowhead.references.InsideScreenObject.Get()->ActiveSelf());
    EXPECT_FALSE(arrowhead.references.OutsideScreenObject.Get()->ActiveSelf());
    EXPECT_LT(pointer.AnchoredPosition().x, 540.f);

    // Far behind the camera, on the left track: at the left edge, low.
    Platform::Transform& bot = OpponentManager::Instance()->Racer()->GetTransform();
    bot.SetPosition(bot.Position() - Platform::Vector3(0.f, 0.f, 40.f));
    game.Frame();
    EXPECT_TRUE(arrowhead.references.OutsideScreenObject.Get()->ActiveSelf());
    EXPECT_NEAR(pointer.AnchoredPosition().x, indicator.m_edgeInsets.left, 1.f);
    EXPECT_LT(pointer.AnchoredPosition().y, 960.f);

    OpponentStateIconBehaviour& icon = *slot.GetComponentInChildren<OpponentStateIconBehaviour>();
    ASSERT_TRUE(icon.m_freezeIcon.Get() && icon.m_defaultIcon.Get() && icon.m_countdownText.Get());
    icon.SetFreeze(2.f);
    game.Frame();
    EXPECT_TRUE(icon.m_freezeIcon.Get()->ActiveInHierarchy());
    EXPECT_FALSE(icon.m_defaultIcon.Get()->ActiveInHierarchy());
    EXPECT_EQ(icon.m_countdownText.Get()->GetText(), "2");
    game.Run(2.1);
    EXPECT_TRUE(icon.m_defaultIcon.Get()->ActiveInHierarchy());
    EXPECT_FALSE(icon.m_freezeIcon.Get()->ActiveInHierarchy());
}
