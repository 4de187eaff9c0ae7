// The shipped level content in the real main scene: what level 1 lays out, that a generated level
// is the same on every generation but for the bonus targets, and that every level of a sample
// from 1 to 10,000 lays out in every shipped cohort with no error.
#include "Assets/Content/GameContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/LevelGenerator.h"
#include "Assets/scripts/Race/LevelLayoutJson.h"
#include "Assets/scripts/Race/LevelTables.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Tuning/CohortConfigData.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/TextMesh.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <set>
#include <thread>

namespace
{
// The main scene of one cohort, on its first GameInit.
struct MainScene : GameTestWorld
{
    // The cohort is set before StartGame so that the game starts with it. A constructor can't hold
    // a fatal gtest assertion, so the start's result is not asserted here; several tests check
    // master for null before they use it.
    explicit MainScene(const std::string& cohort = "Default")
    {
        sdk.SetCohortName(cohort);
        StartGame();
        master = Master::Instance();
    }

    // Writes the level into the shared player data, has the master rebuild from it, and runs one
    // frame so that a search through the scene does not meet pieces of the previous level. The
    // result refers to the master's own layout: a test that keeps one across another call copies
    // it, as the comparison of two generations does.
    const LevelLayout& Generate(int level)
    {
        PlayDataSP::control->level = level;
        master->Retry();
        Frame(); // the last level goes at the end of the frame
        return master->Layout();
    }

    Master* master = nullptr;
};

// The layout must have a bonus stretch, since it is dereferenced unchecked; level 1 has none.
// Targets come out in wall order with z fixed at 0, so comparing two lists compares x and y alone.
std::vector<Platform::Vector3> BonusTargets(const LevelLayout& layout)
{
    std::vector<Platform::Vector3> out;
    for (const LevelLayout::BonusWall& wall : layout.bonus->walls)
        out.emplace_back(wall.targetX, wall.targetY, 0.f);
    return out;
}
} // namespace

TEST(LevelContent, LevelOneIsTheDoorAloneWithItsFloorPastTheFinish)
{
    MainScene scene;
    ASSERT_NE(scene.master, nullptr);
    // Read without Generate: a fresh world is already on level 1.
    const LevelLayout& layout = scene.master->Layout();
    ASSERT_EQ(layout.player.size(), 1u);
    EXPECT_EQ(layout.player[0].index, 0);
    EXPECT_EQ(layout.player[0].kind, "DOOR");
    EXPECT_TRUE(layout.opponent.empty());
    EXPECT_TRUE(layout.playerFirst);
    EXPECT_FLOAT_EQ(layout.player[0].zMin, 15.f);
    EXPECT_FLOAT_EQ(layout.player[0].zMax, 35.f); // its floor box matches the length estimate
    EXPECT_FLOAT_EQ(layout.finishZ, 31.f);        // 15 + 20 − 4
    EXPECT_FALSE(layout.bonus.has_value());
    // With no obstacles for a bot, its track and its starter are both switched off.
    EXPECT_FALSE(scene.master->m_opponentTrack->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene.master->opponentTrackStarter->ActiveSelf());
    // The floor past the finish lies directly under the level's root.
    bool floorPastFinish = false;
    // Only direct children are looked at. The expected z is the finish at 31 plus half the scale
    // of 10, which gives 36; these small whole numbers are exact as floats, so == is enough.
    for (Platform::Transform* child : scene.master->obstaclesParentTrans->Children())
        if (child->GetGameObject().TemplateName() == scene.master->trackPrefab)
            floorPastFinish = child->Position().z == 36.f && child->LocalScale().z == 10.f;
    EXPECT_TRUE(floorPastFinish);
}

// Every template's floor box is as long as the generator's estimate for its index.
TEST(LevelContent, FloorBoxesMatchTheLengthEstimates)
{
    MainScene scene;
    struct Bank
    {
        const VisualBanks::BankList* list;
        bool player;
    };
    for (const Bank& bank : {Bank{&scene.master->m_playerObstacleBank, true},
                             Bank{&scene.master->m_opponentObstacleBank, false}})
        for (const auto& b : *bank.list)
        {
            // The bank with Id 12 is measured against the curve lengths, every other bank against
            // the plain ones.
            const bool curves = b->Id == 12;
            const std::vector<float>& lengths =
                bank.player ? LevelTables::PlayerLengths(curves) : LevelTables::OpponentLengths(curves);
            // Fatal on a mismatch, because the index below runs over both lists.
            ASSERT_EQ(b->Elements.size(), lengths.size()) << b->Id;
            for (size_t i = 0; i < lengths.size(); ++i)
            {
                Platform::GameObject* copy = Platform::Templates::Instantiate(b->Elements[i]);
                ASSERT_NE(copy, nullptr);
                EXPECT_FLOAT_EQ(LevelGenerator::FloorBox(*copy).Size().z, lengths[i]) << b->Elements[i];
                EXPECT_NE(copy->GetComponent<Obstacle>(), nullptr) << b->Elements[i];
                // Each copy is destroyed once measured, so that copies do not pile up in the
                // scene.
                copy->GetWorld().Destroy(copy);
            }
        }
}

TEST(LevelContent, AGeneratedLevelIsTheSameEveryTimeButForItsBonusTargets)
{
    MainScene scene;
    // Set before the first generation, so that both layouts draw their bonus targets at random.
    RemoteConfigLoader::ABTestingConfig.finalRandomTargets = true;
    // A copy, because the second Generate makes the master lay out the level anew.
    const LevelLayout first = scene.Generate(57);
    // The bonus stretch is seeded with the millisecond clock: let it move on.
    const auto start = std::chrono::steady_clock::now();
    // Three milliseconds rather than one leave a margin, as the wait can begin anywhere within a
    // tick. The steady clock never runs backwards, so the loop ends.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3))
        std::this_thread::yield();
    const LevelLayout second = scene.Generate(57);
    EXPECT_FALSE(first.composition.handMade);
    EXPECT_EQ(first.composition.seed, second.composition.seed);
    EXPECT_EQ(first.playerFirst, second.playerFirst);
    ASSERT_EQ(first.player.size(), 4u);
    ASSERT_EQ(first.opponent.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(first.player[i].name, second.player[i].name);
        // Positions are compared exactly, without a float tolerance: the same seed must repeat the
        // same arithmetic.
        EXPECT_EQ(first.player[i].zMin, second.player[i].zMin);
        EXPECT_EQ(first.opponent[i].name, second.opponent[i].name);
        EXPECT_EQ(first.opponent[i].zMin, second.opponent[i].zMin);
    }
    ASSERT_EQ(first.middleWalls.size(), second.middleWalls.size());
    for (size_t i = 0; i < first.middleWalls.size(); ++i)
    {
        EXPECT_EQ(first.middleWalls[i].z, second.middleWalls[i].z);
        EXPECT_EQ(first.middleWalls[i].kept, second.middleWalls[i].kept);
    }
    EXPECT_EQ(first.finishZ, second.finishZ);
    ASSERT_TRUE(first.bonus && second.bonus);
    EXPECT_EQ(first.bonus->chestZ, second.bonus->chestZ);
    // The lists are compared whole, so one target that moved is enough.
    EXPECT_NE(BonusTargets(first), BonusTargets(second));
    // Every drawn target lies in one of the three zones around the wall's middle.
    for (const Platform::Vector3& t : BonusTargets(first))
    {
        // The top zone is 5 wide and 1 high; the side zones are 2.7 wide, 3.5 high and mirror each
        // other about x 0. A target at (0, 2) is in none of them: too low for the top, too central
        // for the sides.
        const bool top = t.x >= -2.5f && t.x <= 2.5f && t.y >= 4.f && t.y <= 5.f;
        const bool left = t.x >= -3.8f && t.x <= -1.1f && t.y >= 0.5f && t.y <= 4.f;
        const bool right = t.x >= 1.1f && t.x <= 3.8f && t.y >= 0.5f && t.y <= 4.f;
        EXPECT_TRUE(top || left || right) << t.x << ", " << t.y;
    }
}

TEST(LevelContent, TheBonusStretchLaysItsTextsPlatformAndBrakingPointAlongThePlayersTrack)
{
    MainScene scene;
    const LevelLayout layout = scene.Generate(57);
    ASSERT_TRUE(layout.bonus);
    const Master& m = *scene.master;
    const std::vector<LevelLayout::BonusWall>& walls = layout.bonus->walls;
    // The braking point at the end of this test uses size() - 2, which is unsigned and would wrap
    // around for a single wall.
    ASSERT_GE(walls.size(), 2u);
    // The tracks' X past the finish, where their paths end.
    const float playerX = m.m_player->xPosCurve.Evaluate(layout.finishZ + 1000.f);
    const float opponentX = m.m_opponent->xPosCurve.Evaluate(layout.finishZ + 1000.f);
    // One spacing per wall, counted from the first: with five walls a spacing apart, this is one
    // spacing past the fifth.
    const float end = walls.front().z + m.distanceBetweenWalls * float(walls.size());
    struct Text
    {
        std::string text;
        float z;
        size_t color;
    };
    // The multipliers climb by a half from one: x 1.0, x 1.5, ... and one more at the end.
    const auto multiplier = [](size_t i)
    {
        char text[16];
        // One decimal on a second line: index 0 gives 1.0 and index 3 gives 1.0 + 1.5 = 2.5.
        std::snprintf(text, sizeof(text), "x\n%.1f", 1.0 + 0.5 * double(i));
        return std::string(text);
    };
    std::vector<Text> expected;
    // Each text stands 10 before its wall, and its colour starts over after as many walls as there
    // are wall prefabs. The extra text at the end takes colour 5 whatever the wall count.
    for (size_t i = 0; i < walls.size(); ++i)
        expected.push_back({multiplier(i), walls[i].z - 10.f, i % m.wallsPrefab.size()});
    expected.push_back({multiplier(walls.size()), end - 2.7f, 5});
    std::vector<const Platform::GameObject*> texts, platforms;
    for (Platform::Transform* child : m.m_playerTrack->Children())
    {
        if (child->GetGameObject().TemplateName() == m.multiplicateurTextPrefab)
            texts.push_back(&child->GetGameObject());
        if (child->GetGameObject().TemplateName() == m.finishLinePlatform)
            platforms.push_back(&child->GetGameObject());
    }
    // The texts are then matched by index, so they must be children of the track in the same order
    // as the walls.
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const Platform::TextMesh& mesh = *texts[i]->GetComponentInChildren<Platform::TextMesh>(true);
        const Platform::Vector3 at = texts[i]->GetTransform().Position();
        EXPECT_EQ(mesh.Text(), expected[i].text);
        EXPECT_FLOAT_EQ(at.x, playerX) << i;
        EXPECT_FLOAT_EQ(at.z, expected[i].z) << i;
        // Guards the lookup below; the last text needs at least six colours.
        ASSERT_LT(expected[i].color, m.multiplicateurTextColors.size());
        EXPECT_EQ(mesh.GetColor(), m.multiplicateurTextColors[expected[i].color]) << i;
    }
    // The finish platform lies between both tracks.
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_FLOAT_EQ(platforms[0]->GetTransform().Position().x, 0.5f * (playerX + opponentX));
    // Were both tracks at one X, the midpoint check above would also pass for a platform lying on
    // a single track.
    EXPECT_NE(playerX, opponentX);
    // Where the finish-mode run starts braking, from the first wall on.
    EXPECT_FLOAT_EQ(m.lastWallZ, walls.front().z + m.distanceFinishLineFirstWall +
                                     m.distanceBetweenWalls * float(walls.size() - 2) - 5.f);
}

TEST(LevelContent, DrawnLevelsPutThePlayerFirstOneTimeInFourAndHandMadeOnesFollowTheirRow)
{
    MainScene scene;
    int drawn = 0, playerFirst = 0;
    for (int level = 2; level <= 300; ++level)
    {
        const LevelLayout& layout = scene.Generate(level);
        if (layout.composition.handMade)
        {
            // Hand-made levels carry their own preference and are left out of the share counted
            // below.
            EXPECT_EQ(layout.playerFirst, layout.composition.playerFirstPreference) << level;
            continue;
        }
        ++drawn;
        playerFirst += layout.playerFirst ? 1 : 0;
    }
    // Levels 2 to 300 are 299 in all, so at most 48 may be hand-made. The bound also keeps the
    // division below away from zero.
    ASSERT_GT(drawn, 250);
    // With 280 drawn levels, for example, 62 to 78 of them must put the player first.
    EXPECT_NEAR(double(playerFirst) / drawn, 0.25, 0.03);
}

TEST(LevelContent, ACurveLastOnTheBotsTrackShiftsThePlayersFinishLineTowardsIt)
{
    MainScene scene("Curves");
    std::set<int> seen;
    // Stops as soon as a level has been found for each of the two curve types.
    for (int level = 2; level <= 300 && seen.size() < 2; ++level)
    {
        const LevelLayout& layout = scene.Generate(level);
        const std::vector<int32_t>& bot = layout.composition.obstacleTypeOpponent;
        const std::vector<int32_t>& player = layout.composition.obstacleTypePlayer;
        // With the tracks taking turns, equal counts end on whoever went second: four each with
        // the player first ends on the bot, four each with the bot first ends on the player. A bot
        // that goes first is last only with one obstacle more.
        const bool botLast = layout.playerFirst ? bot.size() >= player.size() : bot.size() > player.size();
        // The size test comes before back(), which must not be called on an empty list.
        if (!botLast || bot.size() < 2 || (bot.back() != 8 && bot.back() != 9))
            continue;
        seen.insert(bot.back());
        const float pathX = scene.master->m_player->xPosCurve.Evaluate(layout.finishZ + 1000.f);
        for (Platform::Transform* child : scene.master->m_playerTrack->Children())
        {
            if (child->GetGameObject().TemplateName() == scene.master->finishLinePrefab)
            {
                // With the path ending at x 2, type 8 puts the line at 1.35 and type 9 at 2.65.
                EXPECT_FLOAT_EQ(child->Position().x, pathX + (bot.back() == 8 ? -0.65f : 0.65f)) << level;
            }
        }
    }
    // Fails if the loop ran out of levels before meeting both types, in which case a shift would
    // have gone unchecked.
    EXPECT_EQ(seen, (std::set<int>{8, 9}));
}

TEST(LevelContent, ASampleOfLevelsUpToTenThousandLaysOutInEveryShippedCohort)
{
    const auto table = CohortConfigData::Authored();
    // An empty table would let the loop below pass without laying out a single level.
    ASSERT_FALSE(table->AllCohort.empty());
    for (const CohortData& cohort : table->AllCohort)
    {
        SCOPED_TRACE(cohort.Name);
        MainScene scene(cohort.Name);
        ASSERT_NE(scene.master, nullptr);
        // Opened after the scene has started, so that only lines logged while generating levels
        // count.
        Platform::Log::Capture log;
        std::vector<int> levels;
        for (int level = 1; level <= 30; ++level)
            levels.push_back(level);
        // Gives 31, 308 and so on up to 9726, which is 36 levels. With the first thirty and level
        // 10,000 itself, each cohort lays out 67.
        for (int level = 31; level <= 10000; level += 277)
            levels.push_back(level);
        levels.push_back(10000);
        for (int level : levels)
        {
            const LevelLayout& layout = scene.Generate(level);
            ASSERT_FALSE(layout.player.empty()) << level;
            EXPECT_EQ(layout.bonus.has_value(), level > 1) << level;
            EXPECT_EQ(layout.opponent.empty(), level == 1) << level;
            // Gathers the farthest obstacle end over both tracks, which the finish must not pass:
            // on level 1 the door ends at 35 and the finish is at 31.
            float end = 15.f;
            for (const auto* track : {&layout.player, &layout.opponent})
                for (const LevelLayout::PlacedObstacle& o : *track)
                {
                    EXPECT_GT(o.zMax, o.zMin) << level << " " << o.name;
                    end = std::max(end, o.zMax);
                }
            EXPECT_LE(layout.finishZ, end) << level;
            // Parsing throws on malformed text, so this also checks that the writer gives valid
            // JSON.
            const auto json = nlohmann::json::parse(LevelLayoutJson::Write(layout, cohort.Name));
            EXPECT_EQ(json["level"], level);
        }
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
}

// Every obstacle template of every bank is met by a player of some shipped cohort within the first
// 200 levels: a template no one reaches is content no one plays.
TEST(LevelContent, EveryBankTemplateAppearsWithinTwoHundredLevelsOfAShippedCohort)
{
    // Ordered sets, because std::includes and std::set_difference need both ranges sorted the same
    // way.
    std::set<std::string> met;
    std::set<std::string> all;
    const auto table = CohortConfigData::Authored();
    for (const CohortData& cohort : table->AllCohort)
    {
        MainScene scene(cohort.Name);
        ASSERT_NE(scene.master, nullptr);
        // The wanted names grow with each cohort's banks, so a later cohort that brings a new
        // template generates levels again even if the earlier ones had met all of theirs.
        for (const auto* banks : {&scene.master->m_playerObstacleBank, &scene.master->m_opponentObstacleBank})
            for (const auto& bank : *banks)
                all.insert(bank->Elements.begin(), bank->Elements.end());
        // A cohort's run stops once everything seen so far is met.
        for (int level = 1; level <= 200 && !std::includes(met.begin(), met.end(), all.begin(), all.end());
             ++level)
        {
            const LevelLayout& layout = scene.Generate(level);
            for (const auto* track : {&layout.player, &layout.opponent})
                for (const LevelLayout::PlacedObstacle& o : *track)
                    met.insert(o.name);
        }
    }
    std::vector<std::string> missing;
    // Keeps what is wanted but not met: from A, B, C with A and C met, B is left. A met name that
    // is in no bank is ignored.
    std::set_difference(all.begin(), all.end(), met.begin(), met.end(), std::back_inserter(missing));
    std::string list;
    for (const std::string& name : missing)
        list += " " + name;
    EXPECT_TRUE(missing.empty()) << "never met:" << list;
}
