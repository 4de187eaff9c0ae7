// The settings screen's row of the screen flow: up with the menu; with the A/B flag autoStart,
// once a race has started it moves to the end screens.
#include "Assets/scripts/UI/Screen/SettingsScreen.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

#include <gtest/gtest.h>

// The steps of a case run in order in one world, and what is expected depends on the steps before:
// with autoStart, GameInit shows the screen at first but no longer once GameMode has been entered.
TEST(SettingsScreen, ShowsWithTheMenuOrAfterTheFirstRaceOnTheEndScreensWithAutoStart)
{
    struct Step
    {
        GameState state;
        bool shown;
    };
    struct Case
    {
        bool autoStart;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {false,
         {{GameState::GameInit, true},
          {GameState::GameMode, false},
          {GameState::OffGame, false},
          {GameState::GameInit, true}}},
        {true,
         {{GameState::GameInit, true},
          {GameState::GameMode, false},
          {GameState::OffGame, true},
          {GameState::GameInit, false},
          {GameState::GameMode, false},
          {GameState::OffGame, true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.autoStart ? "autoStart" : "tap to start");
        GameTestWorld game;
        ASSERT_TRUE(game.StartGame());
        // Written in both cases, so the second does not depend on what the first left behind.
        RemoteConfigLoader::ABTestingConfig.autoStart = c.autoStart;
        Master& master = *Master::Instance();
        SettingsScreen& screen = *SettingsScreen::Instance();
        int index = 0;
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(index++);
            // Skips the call when the game is already in the wanted state, so a step can also
            // check a state that was reached without SetGameState.
            if (master.GameState() != step.state)
                master.SetGameState(step.state);
            // Visibility is read only after the game has run on for a while, not right after the
            // change of state.
            game.Run(0.4);
            EXPECT_EQ(screen.Visible(), step.shown);
        }
    }
}
