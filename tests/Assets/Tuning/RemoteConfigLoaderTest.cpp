/*
 * Checks how the loader picks one entry of the cohort table, installs its four records as the
 * static configs and announces that it is ready. Two routes lead there: the SDK finishing its
 * start, or a fallback after five seconds of real time, and whichever comes first must shut out
 * the other. The last test follows the same event through the real game start, from the preload
 * scene to the main one and on through a lost race and a retry.
 */
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/Preload.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/AtomicFile.h"

#include <gtest/gtest.h>

namespace
{
// The first entry sets only its name, the second also changes one flag, and the third changes all
// four records, so installing the wrong entry shows up in the comparison.
std::shared_ptr<CohortConfigData> ThreeCohorts()
{
    auto table = std::make_shared<CohortConfigData>();
    table->AllCohort.resize(3);
    table->AllCohort[0].Name = "First";
    table->AllCohort[1].Name = "Second";
    table->AllCohort[1].ABTestingConfig.tapControl = true;
    table->AllCohort[2].Name = "Third";
    table->AllCohort[2].ABTestingConfig.simpleElo = true;
    table->AllCohort[2].BackgroundConfig.nbStepToNextBackground = 2;
    table->AllCohort[2].ImproveVisualConfig.IdBackground = 4;
    table->AllCohort[2].RewardedVideoConfig.activeGameModeViewRv = true;
    return table;
}

// The table and the listener are in place before the first frame runs, so an announcement cannot
// slip past the counter.
struct LoaderWorld : GameTestWorld
{
    LoaderWorld()
    {
        loader = &Platform::GameObject::Create("Loader").AddComponent<RemoteConfigLoader>();
        loader->m_cohortConfigData = ThreeCohorts();
        loader->SubscribeOnInitFinishedEvent(
            Platform::Delegate<>::Entry(this,
                                        [this]
                                        {
                                            ++ready;
                                            readyAt = world->GetTime().realtimeSinceStartup;
                                        }));
    }
    /// Runs frames until `seconds` of real time have passed since the World started.
    void RunUntilReal(double seconds)
    {
        // The small slack keeps rounding in the summed frame times from costing an extra frame.
        while (world->GetTime().realtimeSinceStartup < seconds - 1e-9)
            Frame();
    }
    RemoteConfigLoader* loader = nullptr;
    int ready = 0;
    double readyAt = -1.0;
};

/// The table's entry `index` is the installed cohort: its name and all four records.
void ExpectInstalled(const LoaderWorld& game, size_t index, const std::string& context)
{
    const CohortData& expected = game.loader->m_cohortConfigData->AllCohort.at(index);
    EXPECT_EQ(game.loader->currentABName, expected.Name) << context;
    EXPECT_EQ(RemoteConfigLoader::ABTestingConfig, expected.ABTestingConfig) << context;
    EXPECT_EQ(RemoteConfigLoader::BackgroundConfig, expected.BackgroundConfig) << context;
    EXPECT_EQ(RemoteConfigLoader::VisualConfig, expected.ImproveVisualConfig) << context;
    EXPECT_EQ(RemoteConfigLoader::RewardedVideoConfig, expected.RewardedVideoConfig) << context;
}
} // namespace

TEST(RemoteConfigLoader, TheFallbackLooksTheSdksCohortUpOnceAfterFiveRealSeconds)
{
    struct Case
    {
        const char* answer; // what the unfinished SDK says when asked
        size_t installed;
    };
    // An SDK that never finishes has no cohort to give; one slow to finish may already know it.
    const Case cases[] = {{"", 0}, {"Third", 2}, {"NotInTheTable", 0}};
    for (const Case& c : cases)
    {
        LoaderWorld game;
        game.sdk.SetCohortName(c.answer);
        // With game time stopped, a wait counted in game time would never end.
        Platform::Time::SetTimeScale(0.f); // the fallback counts real time, not game time
        // 4.95 and 5.05 bracket the five seconds: nothing is installed or announced just before,
        // and everything is done just after.
        game.RunUntilReal(4.95);
        EXPECT_EQ(game.ready, 0) << c.answer;
        EXPECT_EQ(RemoteConfigLoader::ABTestingConfig, ABTestingConfig()) << c.answer;
        game.RunUntilReal(5.05);
        EXPECT_EQ(game.ready, 1) << c.answer;
        ExpectInstalled(game, c.installed, c.answer);
        EXPECT_EQ(game.sdk.Count("UnsubscribeInitFinished"), 1u) << c.answer;
        // "Second" is in the table, so a late answer that still got through would replace the
        // installed entry and be noticed.
        game.sdk.SetCohortName("Second");
        game.sdk.FinishInit(); // too late: nobody listens any more
        game.RunUntilReal(8.0);
        EXPECT_EQ(game.ready, 1) << c.answer;
        ExpectInstalled(game, c.installed, c.answer);
    }
}

TEST(RemoteConfigLoader, SdkFinishingFirstInstallsAtOnceAndCancelsTheFallback)
{
    LoaderWorld game;
    game.sdk.SetCohortName("NotInTheTable");
    game.RunUntilReal(2.0);
    game.sdk.FinishInit();
    // No frame runs between the SDK's finish and this check, so the install and the announcement
    // happen inside the call itself.
    EXPECT_EQ(game.ready, 1);
    EXPECT_NEAR(game.readyAt, 2.0, 0.02);
    EXPECT_EQ(game.loader->currentABName, "First");
    // Runs past the five-second mark, where a fallback still pending would announce a second time.
    game.RunUntilReal(6.0);
    EXPECT_EQ(game.ready, 1);
}

TEST(RemoteConfigLoader, TheCohortIsLookedUpFromTheSecondEntryOn)
{
    struct Case
    {
        const char* cohort;
        size_t installed;
    };
    // The search skips entry 0, which is what any name without a match gets, so "First" arrives
    // there by default. The comparison minds case: "third" does not find "Third".
    const Case cases[] = {{"Third", 2}, {"Second", 1}, {"First", 0}, {"", 0}, {"third", 0}};
    for (const Case& c : cases)
    {
        LoaderWorld game;
        game.sdk.SetCohortName(c.cohort);
        game.Frame();
        game.sdk.FinishInit();
        ExpectInstalled(game, c.installed, c.cohort);
    }
}

// Compared like any other name, an empty answer would match the nameless entry 1; it has to lead
// to entry 0 by both routes.
TEST(RemoteConfigLoader, NoCohortNameInstallsTheFirstEntryEvenBesideEntriesWithoutAName)
{
    for (const bool sdkFinishes : {false, true})
    {
        LoaderWorld game;
        // An entry whose Name was missing or not a string in the table carries "".
        game.loader->m_cohortConfigData->AllCohort[1].Name = "";
        game.sdk.SetCohortName("");
        if (sdkFinishes)
            game.sdk.FinishInit();
        // When the SDK has already finished, this also shows that the fallback adds no second
        // announcement.
        game.RunUntilReal(5.05);
        EXPECT_EQ(game.ready, 1) << sdkFinishes;
        ExpectInstalled(game, 0, sdkFinishes ? "the SDK finished" : "the fallback");
    }
}

// With no entry to install, the event still has to fire, or whatever waits for it would never go
// on.
TEST(RemoteConfigLoader, AnEmptyTableKeepsTheDefaultsAndStillAnnouncesReady)
{
    LoaderWorld game;
    game.loader->m_cohortConfigData = std::make_shared<CohortConfigData>();
    // Has to exist before the SDK finishes, because the message is logged during that call.
    Platform::Log::Capture log;
    game.sdk.FinishInit();
    EXPECT_EQ(game.ready, 1);
    EXPECT_EQ(RemoteConfigLoader::ABTestingConfig, ABTestingConfig());
    EXPECT_TRUE(log.Contains("no cohort table"));
}

TEST(GameStart, PreloadInstallsTheCohortThenMainEndsInGameInitWithTheSaveWritten)
{
    GameTestWorld game;
    game.sdk.SetCohortName("TapToShoot");
    GameContent::Install(*game.world);
    // However many frames pass, the game should stay in the preload scene until the SDK answers;
    // three are tried here.
    game.Frames(3);
    EXPECT_EQ(game.world->ActiveScene(), "preload");
    EXPECT_EQ(GameContent::StateName(), "none");
    game.sdk.FinishInit();
    // The cohort is in force before the next frame, hence before the main scene is loaded.
    EXPECT_TRUE(RemoteConfigLoader::ABTestingConfig.tapControl);
    game.Frames(3);
    EXPECT_EQ(game.world->ActiveScene(), "main");
    EXPECT_EQ(GameContent::StateName(), "GameInit");
    EXPECT_TRUE(Platform::AtomicFile::Exists(game.dir.File("kezc9de32XC2.dat")));
    ASSERT_TRUE(PlayDataSP::control);
    EXPECT_TRUE(PlayDataSP::control->soundOn);          // the cohort's first-start sound
    EXPECT_NE(RemoteConfigLoader::Instance(), nullptr); // survived the load
    EXPECT_TRUE(game.world->FindObjectsOfType<Preload>().empty());
    // The preload scene's objects are gone, and no listener of theirs may stay behind on the
    // loader that outlives them.
    EXPECT_EQ(RemoteConfigLoader::Instance()->OnInitFinishedEvent.Count(), 0u);
    // The whole race flow through the real scene: launch, lose, retry.
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    master->LaunchRun();
    // Invoking the finish line event with false ends the race as lost, and the state changes
    // within the call.
    Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventCrossLine)->EventGeneral.Invoke(false);
    EXPECT_EQ(GameContent::StateName(), "OffGame");
    master->Retry();
    // Unlike the loss, the retry is given a frame before the state is checked.
    game.Frame();
    EXPECT_EQ(GameContent::StateName(), "GameInit");
}
