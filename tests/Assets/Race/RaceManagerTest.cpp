/*
 * Tests who counts as the race leader, where the crown goes, when the attack offer is raised and
 * how the bonus walls are counted. RaceManagerScene adds a RaceManager to the race scene and
 * records its offer and last-wall events. A test calls Start to put both racers at chosen Z values
 * and launch the race, then moves them with Place and steps frames, since the leader and the
 * offers are worked out from the positions frame by frame. The offer can come from the bot's
 * distance ahead, its closeness to the finish or the length of its lead.
 */
#include "Assets/scripts/Race/RaceManager.h"
#include "RaceTestScene.h"

#include "Assets/scripts/Race/GeneralEvent.h"
#include "Assets/scripts/Race/OpponentAhead.h"
#include "Assets/scripts/Race/RvOpportunity.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using Platform::Vector3;

// The race scene with a race manager, its crown and its channels.
class RaceManagerScene : public RaceTestScene
{
public:
    explicit RaceManagerScene(int level, bool offersOn = true) : RaceTestScene(level)
    {
        // Set before the manager is created, because it decides whether the offer detectors are
        // built at all.
        RemoteConfigLoader::RewardedVideoConfig.activeGameModeViewRv = offersOn;
        world->BeginConstruction();
        anchor = &Platform::GameObject::Create("CrownTarget");
        crown = &Platform::GameObject::Create("Crown", &anchor->GetTransform());
        race = &Platform::GameObject::Create("RaceManager").AddComponent<RaceManager>();
        race->m_crownTarget = Platform::Handle<Platform::Transform>(&anchor->GetTransform());
        race->m_crown = Platform::Handle<Platform::Transform>(&crown->GetTransform());
        // The same channel the base scene holds, so a test's single Invoke on wallCross reaches
        // the race manager.
        race->m_eventOnWallCross = wallCross;
        race->m_eventOnLastWallCross = raceLastWall;
        race->m_eventShowFreezeOpportunity = offer;
        race->m_totalFinalWall = 3;
        world->EndConstruction();
        offer->EventGeneral.Add(Platform::Delegate<>::Entry(this, [this] { ++offers; }));
        raceLastWall->EventGeneral.Add(
            Platform::Delegate<bool>::Entry(this, [this](bool v) { lastWalls.push_back(v); }));
        bot = OpponentManager::Instance()->Racer();
        Frame(); // GameInit
    }

    /// Starts the race with the racers held at these Z; the bot's body is kept from running.
    void Start(float playerZ, float botZ, float finishLine = 500.f)
    {
        // The positions and the finish line are set before the launch, so the first race frame
        // already judges the intended gap.
        Place(playerZ, botZ);
        race->m_finishLine = finishLine;
        master->LaunchRun();
        bot->SetRun(false, false);
        Frame();
    }
    void Place(float playerZ, float botZ)
    {
        player->GetTransform().SetPosition(Vector3(0.f, 0.f, playerZ));
        bot->GetTransform().SetPosition(Vector3(-2.4f, 0.f, botZ));
    }
    Vector3 Above(const Racer& racer) const
    {
        // The point where the crown belongs: the racer's own position raised by the configured
        // height.
        return racer.GetTransform().Position() + Vector3(0.f, race->m_crownHeight, 0.f);
    }

    std::shared_ptr<BoolEvent> raceLastWall = std::make_shared<BoolEvent>();
    std::shared_ptr<GeneralEvent<>> offer = std::make_shared<GeneralEvent<>>();
    Platform::GameObject* anchor = nullptr;
    Platform::GameObject* crown = nullptr;
    RaceManager* race = nullptr;
    Racer* bot = nullptr;
    int offers = 0;
    std::vector<bool> lastWalls;
};

void ExpectNear(const Vector3& a, const Vector3& b)
{
    // Compared per axis with a small tolerance, since the positions come from float sums.
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(RaceManager, TheBotLeadsOnlyFromFourAheadTiesWithinTheStaggerGoToThePlayer)
{
    struct Case
    {
        float playerZ;
        float botZ;
        bool botLeads;
    };
    // What counts is the gap: 3.9 leaves the lead with the player and exactly 4 gives it to the
    // bot. The pair -1 and 3 shows the same limit with a negative Z.
    const Case cases[] = {{20.f, 23.9f, false}, {20.f, 24.f, true}, {20.f, 30.f, true},
                          {20.f, 20.f, false},  {-1.f, 3.f, true},  {50.f, 10.f, false}};
    // All cases share one running race, so the leader also has to change back and forth correctly
    // between them.
    RaceManagerScene scene(2, false);
    scene.Start(0.f, 100.f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.playerZ) + " / " + std::to_string(c.botZ));
        scene.Place(c.playerZ, c.botZ);
        scene.Frame();
        const Racer* leader = c.botLeads ? scene.bot : static_cast<Racer*>(scene.player);
        EXPECT_EQ(scene.race->m_racerAhead.Get(), leader);
        EXPECT_EQ(scene.race->PlayerLeads(), !c.botLeads);
        // The anchor follows the leader at the crown's height.
        ExpectNear(scene.anchor->GetTransform().Position(), scene.Above(*leader));
    }
}

TEST(RaceManager, TheCrownStartsOnTheBotShowsOnlyInTheRaceAndGlidesOrSnapsToANewLeader)
{
    for (bool improveVisual : {true, false})
    {
        SCOPED_TRACE(improveVisual);
        RaceManagerScene scene(2, false);
        RemoteConfigLoader::ABTestingConfig.improveVisual = improveVisual;
        EXPECT_FALSE(scene.anchor->ActiveSelf());
        // A gap of exactly 4, so the bot leads from the first frame and the crown must appear
        // above it.
        scene.Start(-1.f, 3.f);
        EXPECT_TRUE(scene.anchor->ActiveSelf());
        EXPECT_TRUE(scene.race->OnRace());
        ExpectNear(scene.crown->GetTransform().Position(), scene.Above(*scene.bot));

        // The player takes the lead: the crown leaves the bot from where it was.
        const Vector3 before = scene.crown->GetTransform().Position();
        // The new target is about 7.4 away: 2.4 sideways and 7 ahead. That leaves room to tell a
        // glide, still more than 1 away after one frame, from a snap that has arrived.
        scene.Place(10.f, 3.f);
        scene.Frame();
        const Vector3 target = scene.Above(*scene.player);
        const Vector3 now = scene.crown->GetTransform().Position();
        if (improveVisual)
        {
            EXPECT_GT(glm::length(now - before), 0.01f);
            EXPECT_GT(glm::length(now - target), 1.f);
            // Long enough for the glide to settle on the standing player.
            scene.Run(8.0);
            EXPECT_LT(glm::length(scene.crown->GetTransform().Position() - target), 0.05f);
        }
        else
            ExpectNear(now, target);

        scene.master->SetGameState(GameState::FinishMode);
        EXPECT_FALSE(scene.anchor->ActiveSelf());
        EXPECT_FALSE(scene.race->OnRace());
    }
}

TEST(RaceManager, LevelOneHasNoCrownAndNoOffer)
{
    RaceManagerScene scene(1);
    scene.Start(0.f, 40.f, 45.f); // every detector would raise
    // Longer than the ten seconds a lead needs, so the timer gets its chance as well.
    scene.Run(12.0);
    EXPECT_FALSE(scene.anchor->ActiveSelf());
    EXPECT_EQ(scene.offers, 0);
}

TEST(RaceManager, TheAttackOfferIsRaisedOnceWhenTheBotIsClearlyWinning)
{
    struct Case
    {
        const char* name;
        float playerZ;
        float botZ;
        float finishLine;
        bool offers;
        int raised;
    };
    // In terms of Z, a gap of 14 raises the offer and 13.8 does not. The next pair has gaps of
    // only 9 and 8, so there just the distance to the finish, 11 against 12, can decide. In the
    // fifth case the bot is 7 from the finish but only 3 ahead, so the player still leads.
    const Case cases[] = {
        {"far away by 10.1", 20.f, 34.f, 500.f, true, 1},
        {"far away by 9.9", 20.f, 33.8f, 500.f, true, 0},
        {"within 11.1 of the finish", 180.f, 189.f, 200.f, true, 1},
        {"12.0 short of the finish", 180.f, 188.f, 200.f, true, 0},
        {"within reach but the player leads", 190.f, 193.f, 200.f, true, 0},
        {"far away with the offers off", 20.f, 60.f, 500.f, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RaceManagerScene scene(2, c.offers);
        scene.Start(c.playerZ, c.botZ, c.finishLine);
        scene.Run(2.0); // the lead timer stays far below its ten seconds
        EXPECT_EQ(scene.offers, c.raised);
        // Switched off means no detectors exist, not merely that they stay silent.
        EXPECT_EQ(scene.race->m_rvOpportunities.size(), c.offers ? 3u : 0u);
    }
}

TEST(RaceManager, ALeadOfMoreThanTenSecondsRaisesTheOfferOnceAndTheNextRaceMayRaiseItAgain)
{
    RaceManagerScene scene(2);
    scene.Start(20.f, 30.f); // the bot leads by 6 after the stagger
    // The cast to a reference throws if the second detector is of another type, so a changed order
    // shows at once.
    const auto& ahead = dynamic_cast<const OpponentAhead&>(*scene.race->m_rvOpportunities[1]);
    float before = 0.f;
    // The limit on frames keeps the loop from running forever if the offer never comes.
    for (int i = 0; i < 1000 && scene.offers == 0; ++i)
    {
        // Read before the frame, so that once the loop ends the two values lie on either side of
        // the ten-second limit.
        before = ahead.m_currentTime;
        scene.Frame();
    }
    EXPECT_EQ(scene.offers, 1);
    // Raised on the first frame that took the timer above ten seconds.
    EXPECT_GT(before, 9.9f);
    EXPECT_LE(before, 10.f);
    EXPECT_GT(ahead.m_currentTime, 10.f);
    EXPECT_FALSE(RaceManager::RvOpportunity::CallEvent);

    // Only once per race, however far the bot gets.
    scene.Place(20.f, 200.f);
    scene.Run(3.0);
    EXPECT_EQ(scene.offers, 1);

    // The next race opens the offer again.
    scene.master->SetGameState(GameState::OffGame);
    scene.master->SetGameState(GameState::GameInit);
    scene.master->SetGameState(GameState::GameMode);
    scene.bot->SetRun(false, false);
    scene.Frame();
    EXPECT_EQ(scene.offers, 2);
}

TEST(RaceManager, ALeadOfExactlyTenSecondsIsNotYetEnough)
{
    RaceManagerScene scene(2);
    // A gap of 10 with the finish far away keeps the other two detectors quiet, so only the timer
    // can raise the offer.
    scene.Start(20.f, 30.f);
    auto& ahead = dynamic_cast<OpponentAhead&>(*scene.race->m_rvOpportunities[1]);
    // Time stands still, so the timer stays where it is put.
    Platform::Time::SetTimeScale(0.f);
    ahead.m_currentTime = OpponentAhead::LeadSeconds;
    scene.Frame();
    EXPECT_EQ(scene.offers, 0);
    // Time scale is global, so it has to go back to 1 for later tests as well. The next frame then
    // adds to the timer and takes it just above the limit.
    Platform::Time::SetTimeScale(1.f);
    scene.Frame();
    EXPECT_EQ(scene.offers, 1);
}

TEST(RaceManager, CountsTheWallsPassedAndAnnouncesTheLastOnce)
{
    RaceManagerScene scene(2, false);
    scene.Start(0.f, 3.f);
    scene.master->SetGameState(GameState::FinishMode);
    // Three walls make up the total set in the scene, so the third call announces the last wall
    // and a fourth must not announce it again.
    scene.wallCross->EventGeneral.Invoke(false);
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.race->m_currentWallPassed, 2);
    EXPECT_TRUE(scene.lastWalls.empty());
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.lastWalls, std::vector<bool>{true});
    scene.wallCross->EventGeneral.Invoke(false);
    EXPECT_EQ(scene.lastWalls, std::vector<bool>{true});
    // A new state starts the count again.
    scene.master->SetGameState(GameState::OffGame);
    EXPECT_EQ(scene.race->m_currentWallPassed, 0);
}

TEST(RaceManager, RacersRunningLevelKeepOneLeaderWhateverTheRounding)
{
    // Both run at the same speed from their start lines, the stagger apart: the bot keeps the lead
    // (and the crown) on every frame, though the two Z values round differently as they grow.
    RaceManagerScene scene(2, false);
    scene.Start(-0.88f, 3.12f);
    for (int frame = 0; frame < 600; ++frame)
    {
        // Worked out from the frame number instead of added up, so each frame brings its own
        // rounding. The player gets from -0.88 to about 59.
        const float playerZ = -0.88f + 0.1f * static_cast<float>(frame);
        scene.Place(playerZ, playerZ + RaceManager::c_opponentOffset);
        scene.Frame();
        ASSERT_EQ(scene.race->m_racerAhead.Get(), scene.bot)
            << "frame " << frame << ", player at " << playerZ;
    }
}
