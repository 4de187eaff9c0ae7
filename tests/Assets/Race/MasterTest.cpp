/*
 * Drives a Master through whole races by raising its scene events by hand and reading back what
 * the scene recorded. The first Frame builds the level and enters GameInit, Launch enters
 * GameMode, and crossLine decides the winner. A win above level 1 then enters FinishMode, where
 * wallCross and crash events end the bonus stretch before OffGame hands out the reward. Remote
 * settings, banks and hint texts are put in place between building the scene and its first Frame,
 * because that frame chooses the visuals and edits the hint.
 */
#include "Assets/QuenloPackages/Localization/Translator.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Storage/AtomicFile.h"
#include "Platform/UI/Text.h"
#include "RaceTestScene.h"

#include <gtest/gtest.h>

using Platform::Sdk::SdkCall;
using States = std::vector<GameState>;

TEST(Master, FirstFrameSetsConditionsThenBuildsTheLevelAndWaitsInGameInit)
{
    RaceTestScene scene(1);
    scene.backgrounds->index = 2;
    scene.Frame();
    const auto& calls = scene.sdk.Calls();
    // Stops the test here when calls are lacking, since the indexing below would read past the end
    // of the list.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], (SdkCall{"SetInterstitialDisplayConditions", {"10", "10", "1", "-1"}}));
    EXPECT_EQ(calls[1], (SdkCall{"ShowBanner", {"none"}}));
    EXPECT_EQ(calls[2], (SdkCall{"ShowConsentBanner", {}}));
    EXPECT_EQ(scene.states, States{GameState::GameInit});
    EXPECT_FALSE(scene.master->Enabled()); // per-frame work waits for the launch
    EXPECT_FALSE(scene.tuto->ActiveSelf());
    EXPECT_FALSE(scene.startingLine->ActiveSelf()); // no opponent start line on level 1
    EXPECT_EQ(scene.backgrounds->shown, std::vector<int>{2});
    Platform::Transform* level = scene.master->obstaclesParentTrans.Get();
    // Must hold before the parent check, or a track without a parent would compare equal to a
    // missing level.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(scene.master->m_playerTrack->Parent(), level);
    EXPECT_EQ(scene.master->m_playerTrack->GetGameObject().Name(), "PlayerTrack");
    EXPECT_EQ(scene.master->m_opponentTrack->GetGameObject().Name(), "OpponentTrack");
    EXPECT_EQ(scene.master->m_player.Get(), scene.player);
    EXPECT_NE(scene.master->m_opponent.Get(), nullptr);
}

TEST(Master, LaunchStartsTheRaceReportsTheLevelAndShowsTheTutorialAfterASecond)
{
    RaceTestScene scene(1);
    scene.Frame();
    // Called directly so the moment before the next frame can be seen: the state changes at once,
    // while the component becomes enabled only with the frame that follows.
    scene.master->LaunchRun();
    EXPECT_EQ(scene.master->GameState(), GameState::GameMode);
    EXPECT_EQ(scene.sdk.CallsNamed("GameStarted"), (std::vector<SdkCall>{{"GameStarted", {"00001"}}}));
    EXPECT_FALSE(scene.master->Enabled());
    scene.Frame();
    EXPECT_TRUE(scene.master->Enabled());
    // The two runs bracket the delay: the hint is still hidden after 0.9 s and shown once 1.05 s
    // have gone by.
    scene.Run(0.9);
    EXPECT_FALSE(scene.tuto->ActiveSelf());
    scene.Run(0.15);
    EXPECT_TRUE(scene.tuto->ActiveSelf());
}

// Level 1 has no bonus stretch, so the win skips FinishMode and the reward, the dance and the SDK
// report all come within the crossing event itself.
TEST(Master, LevelOneWinGoesStraightToOffGameWithTwentyCoinsAndNoRatingChange)
{
    RaceTestScene scene(1);
    scene.Frame();
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(true);
    EXPECT_EQ(scene.states, (States{GameState::GameInit, GameState::GameMode, GameState::OffGame}));
    EXPECT_TRUE(scene.master->m_playerIsWinner);
    EXPECT_TRUE(scene.master->GameOver());
    EXPECT_EQ(scene.reward->m_rewardValue, 20);
    EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
              (std::vector<SdkCall>{{"GameFinished", {"true", "0", "00001"}}}));
    EXPECT_EQ(scene.player->calls, std::vector<std::string>{"SetDance"});
    EXPECT_TRUE(scene.Results().empty());
    EXPECT_FALSE(Platform::AtomicFile::Exists(scene.dir.File("elo.dat")));
    // A second crossing after the race was decided changes nothing.
    scene.crossLine->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.states.size(), 3u);
    EXPECT_EQ(scene.sdk.Count("GameFinished"), 1u);
}

TEST(Master, InterstitialsFollowFsOnCollectAndFsInTuto)
{
    struct Case
    {
        int level;
        bool fsOnCollect;
        bool fsInTuto;
        size_t endGame;   // requested when the race ends
        size_t onCollect; // requested when the reward is collected
    };
    // At most one request is made per race. fsOnCollect moves it from the race end to the
    // collection, and level 1 makes none unless fsInTuto is on. Row {1, true, true} therefore
    // gives 0 and 1, while {2, false, false} gives 1 and 0 although fsInTuto is off.
    const Case cases[] = {
        {1, false, true, 1, 0}, {1, false, false, 0, 0}, {1, true, true, 0, 1},
        {1, true, false, 0, 0}, {2, false, false, 1, 0}, {2, true, false, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + " fsOnCollect " + std::to_string(c.fsOnCollect) +
                     " fsInTuto " + std::to_string(c.fsInTuto));
        // With a single wall, one pass is enough to end the bonus stretch.
        RaceTestScene scene(c.level, 1);
        RemoteConfigLoader::ABTestingConfig.fsOnCollect = c.fsOnCollect;
        RemoteConfigLoader::ABTestingConfig.fsInTuto = c.fsInTuto;
        scene.Frame();
        scene.Launch();
        scene.crossLine->EventGeneral.Invoke(true);
        // A level 1 win is over at the line. Other levels still have to pass their last wall
        // before the end-of-race request can be made.
        if (c.level != 1)
            scene.wallCross->EventGeneral.Invoke(false);
        EXPECT_EQ(scene.Interstitials(Master::PlacementEndGame), c.endGame);
        scene.master->WaitAndScreenIn();
        EXPECT_EQ(scene.Interstitials(Master::PlacementOnCollect), c.onCollect);
        // The total over all placements rules out a request made under some third name.
        EXPECT_EQ(scene.sdk.Count("ShowInterstitial"), c.endGame + c.onCollect);
        for (const auto& call : scene.sdk.CallsNamed("ShowInterstitial"))
            EXPECT_EQ(call.arguments.at(1), "false"); // never ignoring the display conditions
    }
}

TEST(Master, BonusStretchWithAllWallsEndsWithTheChestAndOffGameAfterOnePointFourSeconds)
{
    RaceTestScene scene(5, 3);
    scene.Frame();
    EXPECT_TRUE(scene.startingLine->ActiveSelf());
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(true);
    EXPECT_EQ(scene.master->GameState(), GameState::FinishMode);
    // Crossing the line first only opens the bonus stretch. The report has to wait, because its
    // score is the number of walls passed.
    EXPECT_EQ(scene.sdk.Count("GameFinished"), 0u);
    scene.wallCross->EventGeneral.Invoke(false);
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_TRUE(scene.lastWallRaised.empty());
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.master->rewardLevel, 3);
    // Raised by the third pass only, with true because every wall was passed.
    EXPECT_EQ(scene.lastWallRaised, std::vector<bool>{true});
    EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
              (std::vector<SdkCall>{{"GameFinished", {"true", "3", "00005"}}}));
    // The result, the rating file and the interstitial come with the last wall, before the delay
    // to OffGame has run.
    EXPECT_EQ(scene.Results(), std::vector<bool>{true});
    EXPECT_TRUE(Platform::AtomicFile::Exists(scene.dir.File("elo.dat")));
    EXPECT_EQ(scene.Interstitials(Master::PlacementEndGame), 1u);

    // 1.35 s is just short of the 1.4 s delay, and the further 0.1 s brings the total to 1.45 s,
    // just past it.
    scene.Run(1.35);
    EXPECT_EQ(scene.master->GameState(), GameState::FinishMode);
    EXPECT_EQ(scene.player->calls, std::vector<std::string>{"SetDance"});
    scene.Run(0.1);
    EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
    // Three walls at 10 each on top of the 20 for winning.
    EXPECT_EQ(scene.reward->m_rewardValue, 50);
    EXPECT_EQ(scene.master->RewardAmount(), 50);
    EXPECT_EQ(scene.sound->chestOpened, 1);
    // A pass after the end counts nothing and reports nothing again.
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.master->rewardLevel, 3);
    EXPECT_EQ(scene.Results().size(), 1u);
    EXPECT_EQ(scene.sdk.Count("GameFinished"), 1u);
}

TEST(Master, CrashOnAWallCountsAsAWinPushesBackAndEndsAfterNinetyHundredths)
{
    struct Case
    {
        int level;
        int appRaterMoreFrequent;
        int wallsBeforeCrash;
        const char* score;
        int coins;
    };
    // The score is the number of walls passed, plus the level when appRaterMoreFrequent is 1.
    // Level 12 with 3 walls gives 15, and level 4 with none gives 4, or 0 with the setting off.
    // The coins ignore the setting: 20 + 3 * 10 = 50.
    const Case cases[] = {{4, 0, 0, "0", 20}, {4, 1, 0, "4", 20}, {12, 1, 3, "15", 50}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.score);
        // Five walls, so that even three passes leave the stretch open and the crash is what ends
        // it.
        RaceTestScene scene(c.level, 5);
        RemoteConfigLoader::ABTestingConfig.appRaterMoreFrequent = c.appRaterMoreFrequent;
        scene.Frame();
        // Has to follow the first frame, which puts the runner on the start line and would undo
        // the move.
        scene.player->GetTransform().SetPosition({0.f, 0.f, 20.f}); // on the bonus stretch
        scene.Launch();
        scene.crossLine->EventGeneral.Invoke(true);
        for (int i = 0; i < c.wallsBeforeCrash; ++i)
            scene.wallCross->EventGeneral.Invoke(false);
        scene.crash->EventGeneral.Invoke(true);
        // The order matters: the run is stopped before the push-back. The dance is not in the list
        // yet, as it comes only with OffGame.
        EXPECT_EQ(scene.player->calls, (std::vector<std::string>{"SetRun(false, false)", "PushBack(13)"}));
        EXPECT_TRUE(scene.master->GameOver());
        EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
                  (std::vector<SdkCall>{{"GameFinished", {"true", c.score, Master::LevelText(c.level)}}}));
        EXPECT_EQ(scene.Results(), std::vector<bool>{true});
        scene.wallCross->EventGeneral.Invoke(false); // after the crash: not counted
        EXPECT_EQ(scene.master->rewardLevel, c.wallsBeforeCrash);
        // 0.85 s and then 0.95 s in total fall on either side of the 0.9 s delay, which is shorter
        // than the 1.4 s after a last wall.
        scene.Run(0.85);
        EXPECT_EQ(scene.master->GameState(), GameState::FinishMode);
        scene.Run(0.1);
        EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
        EXPECT_EQ(scene.reward->m_rewardValue, c.coins);
        EXPECT_EQ(scene.player->calls.back(), "SetDance");
        // A crash ends the stretch without the chest, even when walls were passed before it.
        EXPECT_EQ(scene.sound->chestOpened, 0);
    }
}

TEST(Master, OpponentWinningIsALossWithNoReward)
{
    RaceTestScene scene(3);
    scene.Frame();
    scene.crossLine->EventGeneral.Invoke(false); // before the launch: ignored
    EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
    EXPECT_FALSE(scene.master->m_playerIsWinner);
    EXPECT_EQ(scene.sdk.CallsNamed("GameFinished"),
              (std::vector<SdkCall>{{"GameFinished", {"false", "0", "00003"}}}));
    // Unlike on level 1, the loss is recorded. It also requests the end-of-race interstitial,
    // though it pays nothing.
    EXPECT_EQ(scene.Results(), std::vector<bool>{false});
    EXPECT_EQ(scene.reward->m_rewardValue, 0);
    EXPECT_EQ(scene.master->RewardAmount(), 0);
    EXPECT_EQ(scene.Interstitials(Master::PlacementEndGame), 1u);
    scene.crossLine->EventGeneral.Invoke(true); // the player arriving later changes nothing
    EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
}

TEST(Master, RetryKeepsTheLevelAndResetSavesTheNextOneBeforeRebuilding)
{
    RaceTestScene scene(7);
    scene.Frame();
    // A handle turns false once its object is destroyed, so it can be tested after the rebuild
    // where a raw pointer would dangle.
    Platform::Handle<Platform::Transform> firstLevel = scene.master->obstaclesParentTrans;
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(false);

    scene.master->Retry();
    EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
    EXPECT_EQ(PlayDataSP::control->level, 7);
    // Retry enters GameInit at once, but the old level is still there until this frame ends.
    scene.Frame();
    EXPECT_FALSE(firstLevel); // the old level is gone at the end of that frame
    ASSERT_TRUE(scene.master->obstaclesParentTrans);
    // One banner request for each build of the level: the first frame and the retry.
    EXPECT_EQ(scene.sdk.Count("ShowBanner"), 2u);
    EXPECT_FALSE(scene.master->GameOver());

    int savedWhenRebuilt = 0;
    // Reads the save file at the very moment GameInit is entered. If Reset rebuilt first and saved
    // later, this would catch the old level 7 instead of 8.
    scene.master->Fsm().Subscribe(Platform::Delegate<GameState, GameState>::Entry(
        &savedWhenRebuilt,
        [&](GameState next, GameState)
        {
            if (next == GameState::GameInit)
                savedWhenRebuilt = PlayerDataFile::Load(scene.dir.File("kezc9de32XC2.dat")).Value().level;
        }));
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(false);
    scene.master->Reset();
    EXPECT_EQ(savedWhenRebuilt, 8);
    EXPECT_EQ(PlayDataSP::control->level, 8);
    EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
    EXPECT_EQ(scene.master->rewardLevel, 0);
}

// The haptic needs four things at once: haptics switched on, team 1, a perfect hit, and a target
// whose owner exists and says it has a perfect hit.
TEST(Master, PerfectHapticOnlyForThePlayersPerfectHitOnARewardingObstacle)
{
    struct NoPerfect : Obstacle
    {
        bool HasPerfectHit() const override { return false; }
    };
    RaceTestScene scene(2);
    PlayDataSP::control->hapticsOn = true;
    scene.Frame();
    Platform::GameObject& holder = Platform::GameObject::Create("Obstacles");
    Obstacle& rewarding = holder.AddComponent<Obstacle>();
    NoPerfect& wall = holder.AddComponent<NoPerfect>();
    Cible& target = holder.AddComponent<Cible>();
    struct Case
    {
        Obstacle* owner;
        int team;
        bool perfect;
        size_t haptics;
    };
    // The first row meets every condition and each later row breaks just one: the team, the
    // perfect flag, the kind of owner, then the owner itself. The null owner also shows that the
    // listener copes with a target that belongs to no obstacle.
    const Case cases[] = {{&rewarding, 1, true, 1},
                          {&rewarding, 0, true, 0},
                          {&rewarding, 1, false, 0},
                          {&wall, 1, true, 0},
                          {nullptr, 1, true, 0}};
    for (const Case& c : cases)
    {
        // All rows share one scene, so the haptic of an earlier row has to be dropped before the
        // next hit.
        scene.haptics.clear();
        target.Init(c.owner);
        HitInfo hit(&target);
        hit.m_Team = c.team;
        hit.m_IsPerfectHit = c.perfect;
        Cible::OnAnyTargetHit.Invoke(hit);
        EXPECT_EQ(scene.haptics.size(), c.haptics) << c.team << c.perfect;
        // Keeps the index below from reading an empty list in the rows that expect no haptic.
        if (c.haptics)
        {
            EXPECT_EQ(scene.haptics[0], HapticKind::MediumImpact);
        }
    }
    // The same hit as the first row, which did give a haptic, so only the switch can explain the
    // silence.
    PlayDataSP::control->hapticsOn = false;
    scene.haptics.clear();
    target.Init(&rewarding);
    HitInfo hit(&target);
    hit.m_Team = 1;
    hit.m_IsPerfectHit = true;
    Cible::OnAnyTargetHit.Invoke(hit);
    EXPECT_TRUE(scene.haptics.empty());
}

TEST(Master, DestroyedMasterHearsNoMoreEvents)
{
    RaceTestScene scene(2);
    scene.Frame();
    // Subscribed first, or the lists below would be empty whatever the destruction does.
    ASSERT_FALSE(scene.crossLine->EventGeneral.Empty());
    ASSERT_FALSE(scene.wallCross->EventGeneral.Empty());
    ASSERT_FALSE(scene.crash->EventGeneral.Empty());
    // The player listens to every hit too.
    const size_t hitListeners = Cible::OnAnyTargetHit.Count();
    // At least two listeners are needed for the last check to mean something: the Master must
    // leave and another must remain.
    ASSERT_GE(hitListeners, 2u);
    scene.world->DestroyImmediate(&scene.master->GetGameObject());
    EXPECT_TRUE(scene.crossLine->EventGeneral.Empty());
    EXPECT_TRUE(scene.wallCross->EventGeneral.Empty());
    EXPECT_TRUE(scene.crash->EventGeneral.Empty());
    // The hit event is static and shared, so the Master may take away only its own entry. An empty
    // list here would mean it had dropped the listeners of others.
    EXPECT_EQ(Cible::OnAnyTargetHit.Count(), hitListeners - 1);
}

// The routine ends by itself after 1.5 s: at 0.125 s a frame that is 1.5 / 0.125 = 12 ticks. The
// 20 frames run for 2.5 s, long enough for a thirteenth tick to show.
TEST(Master, CoinHapticsTickEveryFrameAboveTheIntervalForOneAndAHalfSeconds)
{
    RaceTestScene scene(2);
    PlayDataSP::control->hapticsOn = true;
    // Frames of 0.125 s, exact in binary.
    static_cast<Platform::VirtualClock&>(scene.world->GetClock()).SetStep(0.125);
    scene.Frame();
    // Drops whatever the first frame may have recorded, so the count covers the routine alone.
    scene.haptics.clear();
    scene.master->StartRoutine(Master::HapticCoinEarning());
    scene.Frames(20);
    EXPECT_EQ(scene.haptics.size(), 12u); // at elapsed 0.125 ... 1.5
    for (HapticKind kind : scene.haptics)
        EXPECT_EQ(kind, HapticKind::LightImpact);
}

namespace
{
// Called with an id alone it makes a bank that can be found but offers no templates, the case the
// quiet test below depends on.
std::shared_ptr<GameObjectBank> MakeBank(int32_t id, std::vector<std::string> elements = {})
{
    auto bank = std::make_shared<GameObjectBank>();
    bank->Id = id;
    bank->Elements = std::move(elements);
    return bank;
}

// The track bank holds names, not objects, so the names have to be registered before the first
// frame creates floors from them.
void RegisterFloors()
{
    Platform::Templates::Register("Test/MasterFloor/Plain",
                                  []() -> Platform::GameObject&
                                  { return Platform::GameObject::Create("Plain"); });
    Platform::Templates::Register("Test/MasterFloor/Rounded",
                                  []() -> Platform::GameObject&
                                  { return Platform::GameObject::Create("Rounded"); });
}

// Looks at root objects only. The starting floors lie outside the level, while a copy parented
// under some other object would not be counted.
size_t CopiesOf(const RaceTestScene& scene, const std::string& templateName)
{
    size_t n = 0;
    for (Platform::GameObject* root : scene.world->RootObjects())
        n += root->TemplateName() == templateName ? 1 : 0;
    return n;
}
} // namespace

TEST(Master, FirstFrameTakesTheCohortsVisualSetsAndLaysTheStartingFloorsForTheWholeRun)
{
    RegisterFloors();
    RaceTestScene scene(2);
    // improveVisual and curves together lead to the obstacle banks with id 12. The middle wall
    // goes by IdMiddleWall, here 22, and RoundedTrack takes the second entry of the track and
    // finish lists.
    RemoteConfigLoader::ABTestingConfig.improveVisual = true;
    RemoteConfigLoader::ABTestingConfig.curves = true;
    RemoteConfigLoader::VisualConfig.RoundedTrack = true;
    RemoteConfigLoader::VisualConfig.IdMiddleWall = 22;
    Master& m = *scene.master;
    // Each list also has a bank with id 0, so a choice that fell back to the first bank would give
    // P0, O0 or M0.
    m.m_playerObstacleBank = {MakeBank(0, {"P0"}), MakeBank(12, {"P12a", "P12b"})};
    m.m_opponentObstacleBank = {MakeBank(0, {"O0"}), MakeBank(12, {"O12"})};
    m.m_middleWallBank = {MakeBank(0, {"M0"}), MakeBank(22, {"M22"})};
    m.m_trackBank = {"Test/MasterFloor/Plain", "Test/MasterFloor/Rounded"};
    m.m_finishLinePlatfornPrefab = {"Test/Finish/Plain", "Test/Finish/Rounded"};
    scene.Frame();

    EXPECT_EQ(m.obstaclesPlayerPrefab, (std::vector<std::string>{"P12a", "P12b"}));
    EXPECT_EQ(m.obstaclesOpponentPrefab, std::vector<std::string>{"O12"});
    EXPECT_EQ(m.middleWallPrefab, std::vector<std::string>{"M22"});
    EXPECT_EQ(m.trackPrefab, "Test/MasterFloor/Rounded");
    EXPECT_EQ(m.finishLinePlatform, "Test/Finish/Rounded");
    ASSERT_TRUE(m.opponentTrackStarter);
    // Compared by distance with a small tolerance, as the coordinates are floats and need not
    // match to the last bit.
    EXPECT_NEAR(glm::distance(m.opponentTrackStarter->GetTransform().Position(),
                              Platform::Vector3(-2.4f, 0.15f, -5.f)),
                0.f, 1e-5f);
    EXPECT_EQ(CopiesOf(scene, "Test/MasterFloor/Rounded"), 2u); // the player's and the opponent's

    // Rebuilding the level keeps the starting floors and chooses nothing again.
    m.m_playerObstacleBank = {MakeBank(0, {"other"})};
    m.Retry();
    // Lets the old level go before the copies are counted, so two means that the floors were
    // neither laid again nor removed.
    scene.Frame();
    EXPECT_TRUE(m.opponentTrackStarter);
    EXPECT_EQ(CopiesOf(scene, "Test/MasterFloor/Rounded"), 2u);
    EXPECT_EQ(m.obstaclesPlayerPrefab.front(), "P12a");
}

TEST(Master, BanksWithoutTemplatesAndNoFloorsChooseNothingQuietly)
{
    // The main scene's banks before their obstacles exist, under every way of choosing an id.
    struct Case
    {
        bool improveVisual;
        bool curves;
        bool fixedObstacles;
    };
    const Case cases[] = {{true, false, false},
                          {true, true, false},
                          {true, false, true},
                          {false, true, false},
                          {false, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.improveVisual) + std::to_string(c.curves) +
                     std::to_string(c.fixedObstacles));
        RaceTestScene scene(1);
        RemoteConfigLoader::ABTestingConfig.improveVisual = c.improveVisual;
        RemoteConfigLoader::ABTestingConfig.curves = c.curves;
        RemoteConfigLoader::ABTestingConfig.fixedObstacles = c.fixedObstacles;
        // The loop goes over pointers so that each assignment lands in the Master's own list and
        // not in a copy.
        for (VisualBanks::BankList* list :
             {&scene.master->m_playerObstacleBank, &scene.master->m_opponentObstacleBank,
              &scene.master->m_middleWallBank})
            *list = {MakeBank(0), MakeBank(10), MakeBank(11), MakeBank(12)};
        // Has to be in place before the frame, since the banks are searched during it.
        Platform::Log::Capture log;
        scene.Frame();
        // The message after the macro is evaluated only when the check fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_TRUE(scene.master->obstaclesPlayerPrefab.empty());
        EXPECT_TRUE(scene.master->middleWallPrefab.empty());
        EXPECT_EQ(scene.master->trackPrefab, "");
        EXPECT_FALSE(scene.master->opponentTrackStarter);
        EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
    }
}

TEST(Master, LevelMaterialsTakeThePlayersZAtInitAndEveryFrameFromJustAfterLaunch)
{
    RaceTestScene scene(1);
    auto track = std::make_shared<Platform::Material>();
    auto water = std::make_shared<Platform::Material>();
    // The null entry sits between two real materials, so water is fed only if the loop skips the
    // gap and carries on.
    scene.master->matsToFeedWithPlayerPos = {track, nullptr, water};
    Platform::Transform& runner = scene.player->GetTransform();
    scene.Frame();
    // The level puts the runner on its start line before the feed.
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), -1.f);
    EXPECT_FLOAT_EQ(water->GetFloat("_PlayerZ"), -1.f);

    // A position far from -1 makes it plain whether a frame fed the materials or left the old
    // value standing.
    runner.SetPosition({0.f, 0.f, 25.f});
    scene.Frame();
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), -1.f); // waiting in the menu: no feed
    scene.Launch();
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), -1.f); // enabled at the end of this frame
    scene.Frame();
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), 25.f);
    runner.SetPosition({0.f, 0.f, 31.5f});
    scene.Frame();
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), 31.5f);
    EXPECT_FLOAT_EQ(water->GetFloat("_PlayerZ"), 31.5f);

    scene.crossLine->EventGeneral.Invoke(false);
    // Moved away first, so the -1 seen after Retry proves that the rebuild put the runner back on
    // its line before the feed. No frame is run in between, so the feed happens inside Retry
    // itself.
    runner.SetPosition({0.f, 0.f, 7.f});
    scene.master->Retry(); // once more at Init, then no more until the next launch
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), -1.f);
    runner.SetPosition({0.f, 0.f, 3.f});
    // Retry stops the per-frame work again, so the new z of 3 must not reach the materials.
    scene.Frames(2);
    EXPECT_FLOAT_EQ(track->GetFloat("_PlayerZ"), -1.f);
}

namespace
{
// A chest whose lid opens on the "Activate" trigger.
Platform::Animator& StandInChest()
{
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddTrigger("Activate");
    Platform::AnimatorLayer& layer = controller->AddLayer("Base");
    layer.AddState("Closed", 1.f);
    layer.AddState("Open", 1.f);
    layer.AddTransition({"Closed", "Open", {{Platform::AnimatorTransition::Test::Trigger, "Activate"}}});
    return Platform::GameObject::Create("Chest").AddComponent<Platform::Animator>(controller);
}
} // namespace

TEST(Master, TheChestOpensWithTheRewardOnlyWhenTheLastWallWasPassed)
{
    for (bool lastWall : {true, false})
    {
        SCOPED_TRACE(lastWall);
        RaceTestScene scene(5, 3);
        // The chest's animator needs this system to act on its trigger; without it the state would
        // stay Closed in both cases.
        scene.world->AddSystem<Platform::AnimationSystem>();
        Platform::Animator& chest = StandInChest();
        scene.master->chest = Platform::Handle<Platform::Animator>(&chest);
        scene.Frame();
        scene.Launch();
        scene.crossLine->EventGeneral.Invoke(true);
        if (lastWall)
            for (int i = 0; i < 3; ++i)
                scene.wallCross->EventGeneral.Invoke(false);
        else
            scene.master->OnLastWallPass(false);
        scene.Run(1.35);
        EXPECT_EQ(chest.CurrentStateName(0), "Closed");
        scene.Run(0.1);
        EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
        EXPECT_EQ(chest.CurrentStateName(0), lastWall ? "Open" : "Closed");
        // The sound is played in both cases; only the lid depends on the last wall.
        EXPECT_EQ(scene.sound->chestOpened, 1);
    }
}

TEST(Master, ADestroyedChestIsSkipped)
{
    RaceTestScene scene(5, 1);
    Platform::Animator& chest = StandInChest();
    scene.master->chest = Platform::Handle<Platform::Animator>(&chest);
    scene.Frame();
    // Destroyed after the Master was given its handle and after the first frame, so the handle
    // once pointed at a real chest and has gone stale by the time the reward opens it.
    scene.world->DestroyImmediate(&chest.GetGameObject());
    scene.Launch();
    scene.crossLine->EventGeneral.Invoke(true);
    scene.wallCross->EventGeneral.Invoke(false);
    scene.Run(1.45);
    EXPECT_EQ(scene.master->GameState(), GameState::OffGame);
    // The rest of the ending still runs: one wall gives 20 + 10 = 30.
    EXPECT_EQ(scene.reward->m_rewardValue, 30);
}

namespace
{
// The tutorial hint: an inactive "Hint" child holding a localised text, then a second text.
struct HintTexts
{
    explicit HintTexts(Platform::GameObject& tuto)
    {
        // Created before the second text, so the hint comes first among the children and its text
        // is the one to be replaced.
        Platform::GameObject& hint = Platform::GameObject::Create("Hint", &tuto.GetTransform());
        // Inactive from the start, so the text can be found only by a search that includes
        // inactive children.
        hint.SetActive(false);
        first = &hint.AddComponent<Platform::Text>();
        first->SetText("Swipe to aim");
        translator = &hint.AddComponent<QuenloPackages::Localization::Translator>();
        translator->Key = "Generic.Level";
        second = &Platform::GameObject::Create("Other", &tuto.GetTransform()).AddComponent<Platform::Text>();
        second->SetText("other");
    }
    // These point into objects held by the scene, so they are valid only as long as the tutorial
    // object lives.
    Platform::Text* first = nullptr;
    Platform::Text* second = nullptr;
    QuenloPackages::Localization::Translator* translator = nullptr;
};
} // namespace

TEST(Master, TapControlPutsTapToShootInTheHintAndSilencesItsLocalisation)
{
    for (bool tapControl : {true, false})
    {
        SCOPED_TRACE(tapControl);
        RaceTestScene scene(1);
        RemoteConfigLoader::ABTestingConfig.tapControl = tapControl;
        // Must exist before the first frame, because that frame is when the text is replaced and
        // the localisation silenced.
        const HintTexts hint(*scene.tuto);
        scene.Frame();
        EXPECT_EQ(hint.first->GetText(), tapControl ? "Tap to shoot" : "Swipe to aim");
        EXPECT_EQ(hint.second->GetText(), "other");
        EXPECT_EQ(hint.translator->Enabled(), !tapControl);
        // Disabling alone would not be enough to rely on: both refresh flags are cleared too, so
        // showing the hint later cannot bring the localised text back.
        EXPECT_EQ(hint.translator->AtStart, !tapControl);
        EXPECT_EQ(hint.translator->AtEnable, !tapControl);

        // Shown a second after the launch: only a live localisation rewrites it.
        hint.first->GetGameObject().SetActive(true);
        scene.Launch();
        scene.Run(1.1);
        ASSERT_TRUE(hint.first->GetGameObject().ActiveInHierarchy());
        // The live translator replaces the text with the entry for its key, so "Swipe to aim" does
        // not survive either; with tap control the replacement stays.
        EXPECT_EQ(hint.first->GetText(), tapControl ? "Tap to shoot" : "Level");
    }
}

TEST(Master, TapControlWithAHintWithoutTextOrLocalisationChangesNothingElse)
{
    RaceTestScene scene(1);
    RemoteConfigLoader::ABTestingConfig.tapControl = true;
    // This child has neither a text nor a translator, so both searches come back empty and the
    // build must still reach GameInit without a log line.
    Platform::GameObject::Create("Arrow", &scene.tuto->GetTransform());
    Platform::Log::Capture log;
    scene.Frame();
    EXPECT_EQ(scene.master->GameState(), GameState::GameInit);
    EXPECT_TRUE(log.Lines().empty());
}
