// The screens over races of the real main scene: each state shows exactly its screens, the menu's
// 3-2-1 countdown launches by itself, and the reward is collected once per showing, its coins
// crediting exactly the amount shown as they land on the counter.
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Assets/scripts/UI/Screen/LoseScreen.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Assets/scripts/UI/Screen/WinScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <numeric>
#include <set>
#include <string>

namespace
{
// From the collect until the last of the 20 coins has landed: 0.5 s before it flies, 1 s of
// flight, and the 19 take-offs before it, 0.02 s apart at most. A wait ends on a frame, so at 60
// frames a second each take-off comes one or two frames after the one before.
constexpr double CoinFlightSeconds = 0.5 + 1.0 + 19 * 2 / 60.0 + 0.1;

// Collects the visible screens as a set, so one comparison catches both a missing screen and one
// that should have gone. The instances are used unchecked, so the game must have been started.
std::set<std::string> Shown()
{
    std::set<std::string> shown;
    if (MenuScreen::Instance()->Visible())
        shown.insert("Menu");
    if (RunScreen::Instance()->Visible())
        shown.insert("Run");
    if (WinScreen::Instance()->Visible())
        shown.insert("Win");
    if (LoseScreen::Instance()->Visible())
        shown.insert("Lose");
    if (RewardScreen::Instance()->Visible())
        shown.insert("Reward");
    if (BallProgressScreen::Instance()->Visible())
        shown.insert("BallProgress");
    return shown;
}

// Reads the balance anew at each call. The tests take one reading before a collect and compare the
// later one with it.
double Coins()
{
    auto* model = Quenlo::Pattern::FabricFacade::Retailer()
                      .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    return model->FindWithConfigId(GameContent::CoinsId)->Amount();
}

// The player's ball opens level 1's door and the runner runs to the line.
void WinLevelOne(GameTestWorld& game, Master& master)
{
    // Hits the first target of the first obstacle at its perfect point, without throwing a ball.
    Cible* target = master.allObstacles[0].Get()->Targets().front().Get();
    target->Hit("ball_player", target->PerfectPoint());
    // Stops as soon as the race leaves GameMode. The limit of 60 * 30 = 1800 frames keeps a runner
    // that never arrives from hanging the test; the caller then checks the state itself.
    for (int frame = 0; frame < 60 * 30 && master.GameState() == GameState::GameMode; ++frame)
        game.Frame();
}
} // namespace

TEST(ScreenFlow, EachStateOfARaceShowsExactlyItsScreens)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    struct Step
    {
        const char* name;
        GameState state;
        bool playerIsWinner;
        std::set<std::string> shown;
    };
    // From the menu: a won race with its finish mode, a lost one, and level 1's straight win.
    const Step steps[] = {
        {"menu", GameState::GameInit, false, {"Menu"}},
        {"race", GameState::GameMode, false, {"Run"}},
        {"finish mode", GameState::FinishMode, true, {"Win"}},
        {"won", GameState::OffGame, true, {"Reward"}},
        {"next menu", GameState::GameInit, false, {"Menu"}},
        {"race again", GameState::GameMode, false, {"Run"}},
        {"lost", GameState::OffGame, false, {"Lose"}},
        {"retried", GameState::GameInit, false, {"Menu"}},
        {"race on level 1", GameState::GameMode, false, {"Run"}},
        {"won on level 1", GameState::OffGame, true, {"Win", "Reward"}},
    };
    // The steps run in one game, so each starts from the state left by the one before and their
    // order matters. A win that follows FinishMode ends with the reward alone, while one straight
    // from GameMode shows the win screen beside it.
    for (const Step& step : steps)
    {
        // Set before the state, since OffGame shows the reward or the lose screen depending on
        // this flag.
        master.m_playerIsWinner = step.playerIsWinner;
        master.SetGameState(step.state);
        // The screens are compared only after these frames, by which time the outgoing one must no
        // longer be visible.
        game.Frames(30);
        EXPECT_EQ(Shown(), step.shown) << step.name;
    }
}

TEST(ScreenFlow, ARealLevelOneRaceGoesFromTheMenuToTheRewardAndOnToLevelTwo)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    game.Frames(30);
    EXPECT_EQ(Shown(), (std::set<std::string>{"Menu"}));
    EXPECT_EQ(MenuScreen::Instance()->m_CurrentLevelTxt.Get()->GetText(), "Level 1");
    MenuScreen::Instance()->TapToStart();
    EXPECT_EQ(master.GameState(), GameState::GameMode);
    game.Frames(30);
    EXPECT_EQ(Shown(), (std::set<std::string>{"Run"}));
    EXPECT_EQ(RunScreen::Instance()->m_currentLevel.Get()->GetText(), "1");
    EXPECT_EQ(RunScreen::Instance()->m_nextLevel.Get()->GetText(), "2");
    // Level 1 has no opponent marker on the progress bar.
    EXPECT_FALSE(RunScreen::Instance()->m_opponentPosRect.Get()->GetGameObject().ActiveSelf());

    WinLevelOne(game, master);
    ASSERT_EQ(master.GameState(), GameState::OffGame);
    game.Frames(30);
    EXPECT_EQ(Shown(), (std::set<std::string>{"Win", "Reward"}));
    RewardScreen& reward = *RewardScreen::Instance();
    EXPECT_EQ(reward.m_rewardText.Get()->GetText(), "20");

    const double before = Coins();
    reward.CollectReward();
    reward.CollectReward(); // ignored: once per showing
    game.Frame();
    // The collect itself credits nothing; the balance moves only as coins land, so one frame later
    // it is unchanged.
    EXPECT_EQ(Coins(), before); // the coins are still on their way
    EXPECT_EQ(master.GameState(), GameState::OffGame);
    game.Run(CoinFlightSeconds);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(master.GameState(), GameState::OffGame) << "the skin pop-up comes first";
    EXPECT_EQ(Shown(), (std::set<std::string>{"Win", "Reward", "BallProgress"}));
    // Closing the pop-up is what leads on to the next level: the state and the level are checked
    // right after it, without a frame.
    BallProgressScreen::Instance()->ClosePopUp();
    EXPECT_EQ(master.GameState(), GameState::GameInit);
    EXPECT_EQ(PlayDataSP::control->level, 2);
    game.Frames(30);
    EXPECT_EQ(Shown(), (std::set<std::string>{"Menu"}));
    EXPECT_EQ(MenuScreen::Instance()->m_CurrentLevelTxt.Get()->GetText(), "Level 2");
}

TEST(ScreenFlow, TheCoinsLandingCreditExactlyTheAmountShownOncePerShowing)
{
    GameTestWorld game;
    // Tracing is switched on before the game starts, and the file is read back once all the
    // collections are done.
    const std::string trace = game.TraceToFile();
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    RewardScreen& reward = *RewardScreen::Instance();
    const Quenlo::Meta::Collectibles::CollectibleCounter& counter = *reward.m_currencyCounter.Get();
    // The last one is more coins than the pool holds: the 20 coins carry it all the same.
    const std::vector<int32_t> shownRewards = {50, 30, 20, 45, CoinsContent::PoolSize * 3 + 1};
    for (int32_t shown : shownRewards)
    {
        master.m_playerIsWinner = true;
        master.SetGameState(GameState::OffGame);
        // Gives the screen this round's amount after the state change, replacing whatever it held.
        reward.EarnCoinsAmount(shown);
        game.Frames(30);
        const double before = Coins();
        reward.CollectReward();
        // The second call must change nothing; otherwise the balance or the trace would show the
        // amount twice.
        reward.CollectReward();
        EXPECT_EQ(reward.m_rewardText.Get()->GetText(), std::to_string(shown));
        game.Run(CoinFlightSeconds);
        EXPECT_EQ(Coins(), before + shown) << shown;
        // The counter's label has to end on the same whole number as the balance, so both are
        // checked.
        EXPECT_EQ(counter.amountLabel.Get()->GetText(), std::to_string(static_cast<int>(before) + shown))
            << shown;
        // Returns to the menu, so that the next round enters OffGame again as a new showing.
        BallProgressScreen::Instance()->ClosePopUp();
        ASSERT_EQ(master.GameState(), GameState::GameInit) << shown;
        // The mark that blocks a second collect is cleared by now; if it stayed set, the next
        // round would pay nothing.
        EXPECT_FALSE(reward.m_collected);
    }
    // Each collection is traced once, with what its coins credited.
    std::vector<int32_t> traced;
    std::ifstream file(trace);
    // The trace holds one JSON object per line, and only the coins events are kept.
    for (std::string line; std::getline(file, line);)
        if (const auto event = nlohmann::json::parse(line); event["event"] == "coins")
            traced.push_back(event["coins"].get<int32_t>());
    // Compares the amounts and their order at once. With two collect calls per round, a list of
    // exactly this length also shows that the second call left no trace.
    EXPECT_EQ(traced, shownRewards);
}

TEST(ScreenFlow, TwentyCoinsCarryTheWholeRewardTheLastOneTheRest)
{
    struct Case
    {
        int32_t reward, each, last;
    };
    // Each coin carries the reward divided by 20, rounded down, and the last one takes the rest.
    // For 30 that is 1 each: 19 coins carry 19 and the last carries 11. For 7 the share is 0, so
    // the last coin carries everything.
    for (const Case& c : {Case{20, 1, 1}, Case{30, 1, 11}, Case{50, 2, 12}, Case{7, 0, 7}, Case{0, 0, 0}})
    {
        const std::vector<int32_t> steps = RewardScreen::CoinSteps(c.reward, RewardScreen::CoinCount);
        ASSERT_EQ(steps.size(), 20u) << c.reward;
        // The steps must add up to the reward exactly, or the balance would drift from the amount
        // shown.
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), c.reward);
        EXPECT_EQ(steps.front(), c.each) << c.reward;
        EXPECT_EQ(steps.back(), c.last) << c.reward;
    }
}

TEST(ScreenFlow, TheMenuCountsThreeTwoOneThenLaunchesByItself)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    MenuScreen& menu = *MenuScreen::Instance();
    // Level 1 never counts down: the launch keeps the tap.
    menu.TapToStart();
    EXPECT_FALSE(menu.m_autoStart);

    PlayDataSP::control->level = 2;
    RemoteConfigLoader::ABTestingConfig.autoStart = true;
    // The menu's own flag is set by hand as well, because the tap on level 1 left it false and the
    // A/B flag only reaches it at a launch.
    menu.m_autoStart = true;
    master.Retry();
    ASSERT_EQ(master.GameState(), GameState::GameInit);
    // The count is already at 3 when Retry returns, while the label is checked only after a frame.
    EXPECT_EQ(menu.CountDown(), 3);
    game.Frame();
    EXPECT_EQ(menu.m_countdownText.Get()->GetText(), "3");
    EXPECT_FALSE(menu.m_tapToStartText.Get()->GetGameObject().ActiveSelf());
    menu.TapToStart(); // ignored while counting
    EXPECT_EQ(master.GameState(), GameState::GameInit);
    // Each number lasts one second, so the label is read once per second from here.
    game.Run(1.0);
    EXPECT_EQ(menu.CountDown(), 2);
    EXPECT_EQ(menu.m_countdownText.Get()->GetText(), "2");
    game.Run(1.0);
    EXPECT_EQ(menu.m_countdownText.Get()->GetText(), "1");
    EXPECT_EQ(master.GameState(), GameState::GameInit);
    // Slightly more than a second, so that the end of the last number is surely passed.
    game.Run(1.1);
    EXPECT_EQ(master.GameState(), GameState::GameMode);
    EXPECT_EQ(menu.m_countdownText.Get()->GetText(), "GO !");
    // From level 2 on the next menu follows the A/B flag.
    EXPECT_TRUE(menu.m_autoStart);
    // The final text stays up for a moment after the launch and must be hidden within this second.
    game.Run(1.0);
    EXPECT_FALSE(menu.m_countdownTransform.Get()->GetGameObject().ActiveSelf());
}

TEST(ScreenFlow, APerfectHitOfThePlayersBallRaisesThePerfectLabelsOnlyThen)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    RunScreen& run = *RunScreen::Instance();
    Platform::GameObject& label = run.m_perfectTextUI.Get()->GetGameObject();
    Platform::GameObject& world = *run.m_perfectTextWorld.Get();
    ASSERT_FALSE(label.ActiveSelf());
    Cible* target = master.allObstacles[0].Get()->Targets().front().Get();
    // Calls the screen's handler directly with a made-up hit, so the team and the perfect flag can
    // be varied without a ball.
    auto hit = [&](int32_t team, bool perfect)
    {
        HitInfo info(target);
        info.m_Team = team;
        info.m_IsPerfectHit = perfect;
        run.OnAnyTargetHit(info);
    };
    // Each of these two hits meets only one condition: the first is perfect but from team 2, the
    // second is from team 1 but not perfect. Neither may show a label.
    hit(2, true);
    hit(1, false);
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_FALSE(world.ActiveSelf());

    const float startY = run.m_perfectInitPosition.y;
    hit(1, true);
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_TRUE(world.ActiveSelf());
    // The world label sits 0.3 before the perfect point along z.
    EXPECT_NEAR(world.GetTransform().Position().z, target->PerfectPoint().z - 0.3f, 1e-4f);
    game.Run(0.3);
    // The label is still rising here, so the hit below arrives in the middle of its movement.
    EXPECT_GT(run.m_perfectTextUI.Get()->AnchoredPosition().y, startY + 100.f);
    // A second one jumps the first to its end and starts again from the bottom.
    hit(1, true);
    EXPECT_TRUE(label.ActiveSelf());
    // An exact comparison without a frame in between: the restart puts the label back at its
    // initial height within the call.
    EXPECT_EQ(run.m_perfectTextUI.Get()->AnchoredPosition().y, startY);
    // Long enough for the second run to finish and hide the label, which the interrupted first run
    // must not prevent.
    game.Run(1.0);
    EXPECT_FALSE(label.ActiveSelf());
}
