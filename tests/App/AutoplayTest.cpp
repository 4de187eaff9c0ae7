// The scripted finger on level 1 of the real main scene, headless: through injected touches
// alone it throws at the player's target and hits it, in the drag scheme and in the tap one, and
// the trace records the throw and the hit. The finger starts the race with a tap on the menu.
#include "App/Racer/Autoplay.h"
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/EventSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace
{
struct Tally
{
    const Controller* player = nullptr;
    int throws = 0;
    int hits = 0;
    void OnThrow(const Controller& c) { throws += &c == player ? 1 : 0; }
    void OnHit(const HitInfo& hit) { hits += hit.m_Team == 1 ? 1 : 0; }
};
} // namespace

class AutoplayLevelOne : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AutoplayLevelOne, TheFingerThrowsAtThePlayersTargetAndHitsIt)
{
    GameTestWorld game;
    struct TraceScope
    {
        ~TraceScope() { RaceTrace::Path.clear(); }
    } traceScope;
    RaceTrace::Path = game.dir.File("trace.jsonl");
    game.sdk.SetCohortName(GetParam());
    Platform::Input& input = game.world->AddSystem<Platform::Input>();
    input.SetScreenSize(540, 960);
    Platform::Screen::SetSize(540, 960);
    game.world->AddSystem<Platform::EventSystem>();
    ASSERT_TRUE(game.StartGame());
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->GameState(), GameState::GameInit);
    EXPECT_EQ(RemoteConfigLoader::ABTestingConfig.tapControl, std::string(GetParam()) == "TapToShoot");

    Tally tally;
    tally.player = master->m_player.Get()->m_controller.Get();
    Controller::OnAnyThrow.Add(&tally, &Tally::OnThrow);
    Cible::OnAnyTargetHit.Add(&tally, &Tally::OnHit);
    Autoplay finger;
    for (int frame = 0; frame < 60 * 20 && tally.hits == 0; ++frame)
    {
        game.Frame();
        finger.AfterFrame(*game.world);
    }
    Controller::OnAnyThrow.Remove(&tally, &Tally::OnThrow);
    Cible::OnAnyTargetHit.Remove(&tally, &Tally::OnHit);
    EXPECT_GE(tally.throws, 1);
    EXPECT_GE(tally.hits, 1);
    std::ifstream trace(RaceTrace::Path);
    const std::string lines((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("\"event\":\"throw\",\"who\":\"player\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"event\":\"targetHit\",\"team\":1"), std::string::npos) << lines;
}

INSTANTIATE_TEST_SUITE_P(Cohorts, AutoplayLevelOne, ::testing::Values("Default", "TapToShoot"),
                         [](const auto& cohort) { return std::string(cohort.param); });
