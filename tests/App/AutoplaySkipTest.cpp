// A lost level 2 skipped by a watched video, in process: the player stands still while the bot
// wins, then the finger takes the lose screen's skip offer, the local SDK plays the video behind
// its overlay, and the game saves level 3 and comes back to the menu.
#include "App/Racer/Autoplay.h"
#include "App/Racer/VideoOverlay.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Platform/UI/EventSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

// Drives the real game frame by frame through a loss, a skip and the return to the menu, with the
// world and the local SDK advanced together by one lambda. The finger is created only once the
// race is lost, so nothing plays for the runner before that. The outcome is then checked in the
// live state, in the saved data and in the SDK's event log.
TEST(AutoplaySkip, AWatchedSkipAfterALostLevelTwoSavesLevelThreeAndReturnsToTheMenu)
{
    GameTestWorld game;
    Platform::Sdk::LocalSdkConfig config;
    config.initDelaySeconds = 0.0;
    config.rewardedVideoLoadSeconds = 0.5;
    config.rewardedVideoSeconds = 2.0;
    config.cohortName = "Default";
    config.eventsLogPath = game.dir.File("sdk-events.jsonl");
    Platform::Sdk::LocalSdk sdk(config);
    const Platform::Sdk::SdkLocator::Scope local(sdk);
    Platform::Input& input = game.world->AddSystem<Platform::Input>();
    input.SetScreenSize(540, 960);
    Platform::Screen::SetSize(540, 960);
    game.world->AddSystem<Platform::EventSystem>();
    GameContent::Install(*game.world);
    const VideoOverlay& overlay = VideoOverlay::Create(*game.world, sdk);
    // The world ticks first so that the SDK advances by that same tick's delta. The unscaled delta
    // keeps a video running even if the game's time scale is zero.
    auto frame = [&]
    {
        game.world->Tick();
        sdk.Update(game.world->GetTime().unscaledDeltaTime);
    };
    // Each wait has a frame limit, so a state that never comes fails an assertion instead of
    // hanging the test.
    for (int i = 0; i < 600 && GameContent::StateName() != "GameInit"; ++i)
        frame();
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    PlayDataSP::control->level = 2;
    master->SetGameState(GameState::OffGame);
    master->Retry();
    for (int i = 0; i < 30; ++i)
        frame();
    master->LaunchRun();
    ASSERT_EQ(master->GameState(), GameState::GameMode);
    for (int i = 0; i < 60 * 120 && master->GameState() != GameState::OffGame; ++i)
        frame();
    ASSERT_EQ(master->GameState(), GameState::OffGame);
    // OffGame alone does not tell a loss from a win, and the skip needs a loss.
    ASSERT_FALSE(master->m_playerIsWinner);

    Autoplay finger(-1, 7, Autoplay::Videos::Watch);
    finger.UseOverlay(overlay);
    bool overlaySeen = false;
    for (int i = 0; i < 60 * 20 && master->GameState() != GameState::GameInit; ++i)
    {
        // The finger runs after the frame, so it acts on the state that frame left.
        frame();
        finger.AfterFrame(*game.world);
        // Remembered across frames, because the overlay need not still be showing when the loop
        // ends.
        overlaySeen = overlaySeen || overlay.Card()->ActiveSelf();
    }
    EXPECT_TRUE(overlaySeen);
    ASSERT_EQ(master->GameState(), GameState::GameInit);
    EXPECT_EQ(PlayDataSP::control->level, 3);
    // Overwrites the level in memory, so the 3 expected after Load has to come from the save.
    PlayDataSP::control->level = 0;
    PlayDataSP::control->Load();
    EXPECT_EQ(PlayDataSP::control->level, 3) << "saved";

    std::ifstream log(config.eventsLogPath);
    bool shown = false, designed = false;
    for (std::string line; std::getline(log, line);)
    {
        const auto json = nlohmann::json::parse(line);
        // The two events are separate log lines, so each flag stays set once its line is found.
        // The placement must match the logged spelling exactly.
        shown = shown || (json["event"] == "ShowRewardedVideo" && json["placement"] == "RvButonSkip" &&
                          json["shown"] == true);
        designed = designed || (json["event"] == "DesignEvent" && json["name"] == "Ads:RV:Skip");
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(designed);
}
