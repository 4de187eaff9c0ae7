/*
 * Checks how the saved level picks a background and how the progress widget presents that choice.
 * The manager takes a bank of backgrounds according to the remote configuration when it is
 * created, instantiates them under itself, and later answers index queries from the level saved at
 * that moment. The widget's Refresh turns the same level into a step on its bar and two icons.
 * Configuration that affects creation must therefore be set before the manager's creation step,
 * while the level, the water choice and the widget's visibility can change afterwards.
 */
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/Content/BackgroundProgressWidget.h"
#include "Assets/Content/BackgroundsContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Presentation/BackgroundProgress.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::GameObject;

// The index is the level index divided by the levels per background, wrapped by the number of
// backgrounds: 7 with 3 levels each gives 7 / 3 = 2, and 20 with 5 each gives 4, which wraps to 0
// of 4. Level indices count from 0, unlike the saved level, which counts from 1.
TEST(BackgroundManager, EachBackgroundShowsForItsLevelsThenTheNextBackToTheFirst)
{
    struct Case
    {
        int levelIndex;
        int levelsPerBackground;
        int backgrounds;
        int index;
    };
    const Case cases[] = {
        {0, 5, 4, 0},  {4, 5, 4, 0},  {5, 5, 4, 1}, {9, 5, 4, 1}, {15, 5, 4, 3}, {19, 5, 4, 3},
        {20, 5, 4, 0}, {24, 5, 4, 0}, {7, 3, 4, 2}, {7, 1, 4, 3}, {6, 5, 1, 0},  {0, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundManager::BackgroundIndexFor(c.levelIndex, c.levelsPerBackground, c.backgrounds),
                  c.index)
            << "level index " << c.levelIndex << ", " << c.levelsPerBackground << " levels each, "
            << c.backgrounds << " backgrounds";
}

namespace
{
// The main scene's background manager with the authored banks, for the saved level `level`;
// `configure` runs before the manager's creation step.
class Backgrounds
{
public:
    explicit Backgrounds(int level, void (*configure)(BackgroundManager&) = nullptr)
    {
        // Creation steps wait until EndConstruction, which gives Configure and the optional
        // callback time to fill the banks. Without the bracket the manager would be created with
        // no banks, as in the test that expects no background.
        game.world->BeginConstruction();
        GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        manager = &GameObject::Create("BackgroundManager").AddComponent<BackgroundManager>();
        BackgroundsContent::Configure(*manager);
        if (configure)
            configure(*manager);
        screen = &GameObject::Create("Screen");
        BackgroundProgressWidget::Build(*screen);
        game.world->EndConstruction();
        // Written once PlayDataSP::control has been set up by the creation steps. The manager's
        // queries still see it, since they read the level when asked.
        PlayDataSP::control.Get()->level = level;
        // The true argument includes inactive objects, so the widget is found even if it starts
        // hidden.
        progress = screen->GetComponentInChildren<BackgroundProgress>(true);
    }

    /// Indices of the active backgrounds.
    std::vector<int> Shown() const
    {
        // Lists every active background, so comparing with a one-element vector also proves that
        // the others are hidden.
        std::vector<int> shown;
        for (size_t i = 0; i < manager->m_Backgrounds.size(); ++i)
            if (manager->m_Backgrounds[i].Get()->GetGameObject().ActiveSelf())
                shown.push_back(static_cast<int>(i));
        return shown;
    }

    // Owns the world that holds the objects behind the raw pointers below; they are valid only
    // while this member lives.
    GameTestWorld game;
    BackgroundManager* manager = nullptr;
    GameObject* screen = nullptr;
    BackgroundProgress* progress = nullptr;
};

// Gives the authored prefab name at a position in a bank; at() throws on an index outside the bank
// instead of reading past it.
std::string Named(int bank, int index)
{
    return BackgroundsContent::Bank(bank).at(static_cast<size_t>(index));
}
} // namespace

// With the default configuration the manager is expected to use bank 1 and five levels per
// background.
TEST(BackgroundManager, CreatesEveryBackgroundOfTheCohortsBankOnceUnderItself)
{
    Backgrounds scene(1);
    BackgroundManager& manager = *scene.manager;
    ASSERT_EQ(manager.BackgroundData.size(), 4u);
    ASSERT_EQ(manager.m_Backgrounds.size(), 4u);
    EXPECT_EQ(manager.AmountLevelInBackground(), 5);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(manager.BackgroundData[size_t(i)]->m_Prefab, Named(1, i));
        Background* background = manager.m_Backgrounds[size_t(i)].Get();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->GetTransform().Parent(), &manager.GetTransform());
        EXPECT_TRUE(manager.BackgroundData[size_t(i)]->m_Icon);
    }
    // Counts the whole world, inactive objects included, so a background created twice or left
    // outside the manager's list would be noticed.
    EXPECT_EQ(scene.game.world->FindObjectsOfType<Background>(true).size(), 4u);
}

TEST(BackgroundManager, TheBankFallsBackToBankZeroWithoutImprovedVisualsOrForAnUnknownId)
{
    struct Case
    {
        bool improveVisual;
        int id;
        int bank;
        bool logged;
    };
    // Id 7 has no bank, so bank 0 is used and a message is logged. With improved visuals off, id 1
    // also ends at bank 0 but silently, because that is a normal setting and not an error.
    for (const Case& c :
         {Case{true, 1, 1, false}, Case{true, 0, 0, false}, Case{true, 7, 0, true}, Case{false, 1, 0, false}})
    {
        GameTestWorld game;
        // Both settings go in before the manager exists, as the bank is picked during its creation
        // step.
        RemoteConfigLoader::ABTestingConfig.improveVisual = c.improveVisual;
        RemoteConfigLoader::VisualConfig.IdBackground = c.id;
        Platform::Log::Capture log;
        game.world->BeginConstruction();
        BackgroundManager& manager =
            GameObject::Create("BackgroundManager").AddComponent<BackgroundManager>();
        BackgroundsContent::Configure(manager);
        game.world->EndConstruction();
        ASSERT_EQ(manager.BackgroundData.size(), 4u);
        EXPECT_EQ(manager.BackgroundData[0]->m_Prefab, Named(c.bank, 0)) << "id " << c.id;
        // Compares in both directions: the message must appear for the unknown id and must be
        // absent in the other three cases.
        EXPECT_EQ(log.Contains("no background bank of id 7"), c.logged) << "id " << c.id;
    }
}

TEST(BackgroundManager, WithoutBanksOrBackgroundsThereIsNoCurrentOrNextBackground)
{
    GameTestWorld game;
    // No construction bracket here, so the component is created at once, before any bank could be
    // given to it.
    BackgroundManager& manager = GameObject::Create("BackgroundManager").AddComponent<BackgroundManager>();
    EXPECT_TRUE(manager.BackgroundData.empty());
    // The starting value 9 shows that a failed query still writes its output: callers get false
    // together with index 0, not a leftover value.
    int index = 9;
    EXPECT_FALSE(manager.GetCurrentBackgroundIndex(index));
    EXPECT_EQ(index, 0);
    index = 9;
    EXPECT_FALSE(manager.GetNextBackgroundIndex(index));
    EXPECT_EQ(index, 0);
}

// The value serves as a divisor when the index is computed, so 0 must not get through; -3 is
// treated the same way, and the log names the rejected number.
TEST(BackgroundManager, LevelsPerBackgroundOfZeroOrLessCountAsOneAndAreLogged)
{
    for (int steps : {0, -3})
    {
        GameTestWorld game;
        RemoteConfigLoader::BackgroundConfig.nbStepToNextBackground = steps;
        Platform::Log::Capture log;
        BackgroundManager& manager =
            GameObject::Create("BackgroundManager").AddComponent<BackgroundManager>();
        EXPECT_EQ(manager.AmountLevelInBackground(), 1) << steps;
        EXPECT_TRUE(log.Contains("nbStepToNextBackground is " + std::to_string(steps))) << steps;
    }
}

TEST(BackgroundManager, TheSavedLevelChoosesTheCurrentAndNextBackground)
{
    struct Case
    {
        int level;
        int current;
        int next;
    };
    // Level 6 has index 5, and 5 / 5 = 1 makes it the first on background 1. Level 16 reaches
    // background 3, the last, so its next wraps to 0; level 21 has wrapped itself.
    for (const Case& c : {Case{1, 0, 1}, Case{5, 0, 1}, Case{6, 1, 2}, Case{16, 3, 0}, Case{21, 0, 1}})
    {
        Backgrounds scene(c.level);
        // -1 is no valid index, so a query that returned true without writing its result would
        // fail the comparisons.
        int current = -1, next = -1;
        EXPECT_TRUE(scene.manager->GetCurrentBackgroundIndex(current));
        EXPECT_TRUE(scene.manager->GetNextBackgroundIndex(next));
        EXPECT_EQ(current, c.current) << "level " << c.level;
        EXPECT_EQ(next, c.next) << "level " << c.level;
    }
}

TEST(BackgroundManager, WithOneBackgroundTheNextIsTheSameOne)
{
    Backgrounds scene(7,
                      [](BackgroundManager& manager)
                      {
                          // Shrinks every bank, so the result does not depend on which one the
                          // configuration selects. Level 7 would be on background 1 of four; with
                          // just one, 1 wraps to 0 and so does the next.
                          for (auto& bank : manager.m_backgroundBanks)
                              bank->Elements.resize(1);
                      });
    int current = -1, next = -1;
    EXPECT_TRUE(scene.manager->GetCurrentBackgroundIndex(current));
    EXPECT_TRUE(scene.manager->GetNextBackgroundIndex(next));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(next, 0);
}

TEST(BackgroundManager, SetBackgroundShowsOnlyThatOneWithTheCohortsWater)
{
    for (bool better : {false, true})
    {
        Backgrounds scene(1);
        // Set after the scene is built and before SetBackground, so the water must be chosen when
        // a background is shown and not when it is created.
        RemoteConfigLoader::VisualConfig.BetterWater = better;
        scene.manager->SetBackground(2);
        EXPECT_EQ(scene.Shown(), std::vector<int>{2});
        Background& shown = *scene.manager->m_Backgrounds[2].Get();
        ASSERT_TRUE(shown.UseWater());
        EXPECT_EQ(shown.m_basicWater.Get()->ActiveSelf(), !better);
        EXPECT_EQ(shown.m_betterWater.Get()->ActiveSelf(), better);
        // A second switch has to hide background 2 as well as show background 0.
        scene.manager->SetBackground(0);
        EXPECT_EQ(scene.Shown(), std::vector<int>{0});
    }
}

TEST(BackgroundManager, ASceneryWithoutWaterKeepsItsWaterObjectsAsTheyAre)
{
    GameTestWorld game;
    Background& background = GameObject::Create("Dry").AddComponent<Background>();
    GameObject& basic = GameObject::Create("Basic");
    GameObject& better = GameObject::Create("Better");
    // Starts from basic on and better off, the opposite of what ChooseWater(true) sets, so a
    // change made despite m_useWater being false would be visible.
    better.SetActive(false);
    background.m_basicWater = Platform::Handle<GameObject>(&basic);
    background.m_betterWater = Platform::Handle<GameObject>(&better);
    background.m_useWater = false;
    background.ChooseWater(true);
    EXPECT_TRUE(basic.ActiveSelf());
    EXPECT_FALSE(better.ActiveSelf());
    // The same call now swaps the two objects, which proves that the flag alone held it back
    // before.
    background.m_useWater = true;
    background.ChooseWater(true);
    EXPECT_FALSE(basic.ActiveSelf());
    EXPECT_TRUE(better.ActiveSelf());
}

TEST(BackgroundProgress, ShowsTheLevelsStepAndTheCurrentAndNextIcons)
{
    struct Case
    {
        int level;
        int step;
        int current;
        int next;
    };
    // The step is the level index modulo 5: level 5 gives 4 % 5 = 4, the last step, and level 6
    // starts over at 0 on the next background. Level 20 is the last step of the last background,
    // so its next icon is the first one.
    for (const Case& c : {Case{1, 0, 0, 1}, Case{5, 4, 0, 1}, Case{6, 0, 1, 2}, Case{20, 4, 3, 0}})
    {
        Backgrounds scene(c.level);
        ASSERT_NE(scene.progress, nullptr);
        ProgressBar* bar = scene.progress->m_ProgressBar.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_ProgressUnits.size(), 5u) << "one step per level of a background";
        scene.progress->Refresh();
        EXPECT_EQ(bar->ProgressIndex(), c.step) << "level " << c.level;
        const auto& data = scene.manager->BackgroundData;
        EXPECT_EQ(scene.progress->m_CurrentBackgroundIcon.Get()->GetSprite(), data[size_t(c.current)]->m_Icon)
            << "level " << c.level;
        EXPECT_EQ(scene.progress->m_NextBackgroundIcon.Get()->GetSprite(), data[size_t(c.next)]->m_Icon)
            << "level " << c.level;
    }
}

TEST(BackgroundProgress, HidesItselfWhenTheCohortDoesNotShowIt)
{
    Backgrounds scene(3);
    // Changed after the widget was built; Refresh reads the setting and deactivates the widget's
    // own object.
    RemoteConfigLoader::BackgroundConfig.isBackgroundUiActive = false;
    scene.progress->Refresh();
    EXPECT_FALSE(scene.progress->GetGameObject().ActiveSelf());
}

TEST(BackgroundProgress, TheRewardScreenFindsItAndRefreshesItWhenShownAfterAWin)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    RewardScreen* reward = RewardScreen::Instance();
    ASSERT_NE(reward, nullptr);
    BackgroundProgress* progress = reward->m_ProgressBar.Get();
    ASSERT_NE(progress, nullptr);
    // Kept as a reference to the same image through both calls of Show, so the sprite can be seen
    // to stay empty first and to be filled later.
    const Platform::Image& current = *progress->m_CurrentBackgroundIcon.Get();

    Master::Instance()->m_playerIsWinner = false;
    reward->Show();
    EXPECT_FALSE(current.GetSprite()) << "no refresh after a lost race";

    // Show looks at the winner flag on each call, so the same screen can be shown again with the
    // other result. The first icon and step 0 match a game that is on its first level.
    Master::Instance()->m_playerIsWinner = true;
    reward->Show();
    EXPECT_EQ(current.GetSprite(), BackgroundManager::Instance()->BackgroundData[0]->m_Icon);
    EXPECT_EQ(progress->m_ProgressBar.Get()->ProgressIndex(), 0);
}
