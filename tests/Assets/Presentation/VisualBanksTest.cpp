/*
 * Checks how a level's look is chosen and loaded, along with two small numeric helpers. Cohort and
 * Visual build the two settings records, from which ChooseIds derives a bank id for the player's
 * track, the opponent's track and the middle wall, plus the rounded choice. LoadVisual then turns
 * those ids into template names taken from the banks and creates two starting floors. Template
 * names spell out the list and id they came from, so a wrong pick shows up in the compared string.
 * The fixture shares one world, the registered floors and three bank lists between the LoadVisual
 * tests.
 */
#include "Assets/scripts/Presentation/VisualBanks.h"
#include "Assets/scripts/Presentation/Mathf_Extended.h"
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Assets/scripts/Tuning/ImproveVisualConfig.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <cmath>

using Platform::GameObject;

namespace
{
// One bit per content flag, so a case can combine them with |: Curves | NewObstacles |
// FixedObstacles is 1 + 2 + 8 = 11, and Cohort takes the bits apart again.
enum Flag
{
    Curves = 1,
    NewObstacles = 2,
    NewLevelsNewObstacles = 4,
    FixedObstacles = 8,
};

ABTestingConfig Cohort(bool improveVisual, int flags)
{
    ABTestingConfig ab;
    ab.improveVisual = improveVisual;
    ab.curves = flags & Curves;
    ab.newObstacles = flags & NewObstacles;
    ab.newLevelsNewObstacles = flags & NewLevelsNewObstacles;
    ab.fixedObstacles = flags & FixedObstacles;
    return ab;
}

// The three ids differ from each other and from 0, 10, 11 and 12, so a result of 20, 21 or 22 can
// only have come from this record, and from the right field of it.
ImproveVisualConfig Visual(bool rounded)
{
    ImproveVisualConfig v;
    v.RoundedTrack = rounded;
    v.IdPlayerObstacle = 20;
    v.IdOpponentObstacle = 21;
    v.IdMiddleWall = 22;
    return v;
}

// Stand-in templates: banks 0, 10, 11, 12 and the visual record's ids, each holding one
// template named after its list and id.
std::shared_ptr<GameObjectBank> MakeBank(int32_t id, const std::string& list)
{
    // List "P" with id 12 gives "P12a" and "P12b". Two elements let a test see that the whole bank
    // is taken, in order, and not just its first entry.
    auto bank = std::make_shared<GameObjectBank>();
    bank->Id = id;
    bank->Elements = {list + std::to_string(id) + "a", list + std::to_string(id) + "b"};
    return bank;
}

VisualBanks::BankList Banks(const std::string& list, std::vector<int32_t> ids)
{
    VisualBanks::BankList banks;
    for (int32_t id : ids)
        banks.push_back(MakeBank(id, list));
    return banks;
}

// Index 0 is the plain variant and index 1 the rounded one; the tests rely on this order.
const std::vector<std::string> Floors = {"Test/Floor/Plain", "Test/Floor/Rounded"};
const std::vector<std::string> Finishes = {"Test/Finish/Plain", "Test/Finish/Rounded"};

// Registers the floors only, because LoadVisual creates objects from them. The finish lines are
// compared as names and need no template here.
struct StandInTemplates
{
    StandInTemplates()
    {
        for (const auto& name : Floors)
            Platform::Templates::Register(name,
                                          [name]() -> GameObject&
                                          {
                                              // The factory runs when a floor is requested, after
                                              // the loop is over, so it captures its own copy of
                                              // the name.
                                              GameObject& floor = GameObject::Create(name);
                                              // An uneven scale, different from the default of 1,
                                              // so the starter test notices if the template's
                                              // scale is lost on creation.
                                              floor.GetTransform().SetLocalScale({3.f, 1.f, 2.f});
                                              return floor;
                                          });
    }
};
} // namespace

// Expected values are in the order player, opponent, middle wall, rounded. Without improveVisual
// the middle wall id is 0 and the track is not rounded, even though the record passed in asks for
// rounding.
TEST(VisualBanks, IdsForEveryFlagCombination)
{
    struct Case
    {
        bool improveVisual;
        int flags;
        VisualIds expected;
    };
    // Content flags take precedence in the order curves, new obstacles, fixed obstacles.
    const Case cases[] = {
        {true, Curves, {12, 12, 22, true}},
        {true, Curves | NewObstacles | FixedObstacles, {12, 12, 22, true}},
        {true, NewObstacles, {10, 10, 22, true}},
        {true, NewLevelsNewObstacles, {10, 10, 22, true}},
        {true, NewObstacles | FixedObstacles, {10, 10, 22, true}},
        {true, FixedObstacles, {11, 11, 22, true}},
        {true, 0, {20, 21, 22, true}},
        {false, Curves, {12, 12, 0, false}},
        {false, NewObstacles, {10, 10, 0, false}},
        {false, NewLevelsNewObstacles | FixedObstacles, {10, 10, 0, false}},
        {false, FixedObstacles, {11, 11, 0, false}},
        {false, 0, {0, 0, 0, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisualBanks::ChooseIds(Cohort(c.improveVisual, c.flags), Visual(true)), c.expected)
            << "improveVisual " << c.improveVisual << " flags " << c.flags;
    // The other half of the rounded rule: with improveVisual on, a record that does not ask for
    // rounding still gives a plain track.
    EXPECT_FALSE(VisualBanks::ChooseIds(Cohort(true, Curves), Visual(false)).roundedTrack);
}

class LoadVisualTest : public ::testing::Test
{
protected:
    LevelVisuals Load(bool improveVisual, int flags, bool rounded)
    {
        return VisualBanks::LoadVisual(Cohort(improveVisual, flags), Visual(rounded), player, opponent,
                                       middle, Floors, Finishes);
    }

    // Declared first, so the world exists before the templates are registered and is destroyed
    // after the other members. The handles in a test's own LevelVisuals go earlier still, when the
    // test body ends.
    Platform::World world;
    StandInTemplates templates;
    VisualBanks::BankList player = Banks("P", {0, 10, 11, 12, 20});
    VisualBanks::BankList opponent = Banks("O", {0, 10, 11, 12, 21});
    VisualBanks::BankList middle = Banks("M", {0, 10, 11, 12, 22});
};

TEST_F(LoadVisualTest, CurvesWithRoundedTrackTakeBank12AndTheRoundedVariants)
{
    const LevelVisuals v = Load(true, Curves, true);
    EXPECT_EQ(v.obstaclesPlayerPrefab, (std::vector<std::string>{"P12a", "P12b"}));
    EXPECT_EQ(v.obstaclesOpponentPrefab, (std::vector<std::string>{"O12a", "O12b"}));
    EXPECT_EQ(v.middleWallPrefab, (std::vector<std::string>{"M22a", "M22b"}));
    EXPECT_EQ(v.trackPrefab, "Test/Floor/Rounded");
    EXPECT_EQ(v.finishLinePlatform, "Test/Finish/Rounded");

    // Two starting floors at scene level, unrotated, with the template's scale.
    ASSERT_TRUE(v.playerTrackStarter && v.opponentTrackStarter);
    // Points at the handles inside v instead of copying them, so the loop looks at the very
    // objects LoadVisual returned.
    const std::pair<const Platform::Handle<GameObject>*, Platform::Vector3> starters[] = {
        {&v.playerTrackStarter, {0.f, 0.15f, -9.f}}, {&v.opponentTrackStarter, {-2.4f, 0.15f, -5.f}}};
    for (const auto& [starter, position] : starters)
    {
        const Platform::Transform& t = (*starter)->GetTransform();
        EXPECT_EQ((*starter)->TemplateName(), "Test/Floor/Rounded");
        EXPECT_EQ(t.Parent(), nullptr);
        EXPECT_NEAR(glm::distance(t.Position(), position), 0.f, 1e-5f);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1 instead of comparing components.
        EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), Platform::Math::Euler(Platform::Vector3(0.f)))), 1.f,
                    1e-6f);
        EXPECT_EQ(t.LocalScale(), Platform::Vector3(3.f, 1.f, 2.f));
    }
}

TEST_F(LoadVisualTest, NoContentFlagTakesTheVisualRecordsIdsPerTrack)
{
    const LevelVisuals v = Load(true, 0, false);
    EXPECT_EQ(v.obstaclesPlayerPrefab.front(), "P20a");
    EXPECT_EQ(v.obstaclesOpponentPrefab.front(), "O21a");
    EXPECT_EQ(v.middleWallPrefab.front(), "M22a");
    EXPECT_EQ(v.trackPrefab, "Test/Floor/Plain");
    EXPECT_EQ(v.finishLinePlatform, "Test/Finish/Plain");
}

TEST_F(LoadVisualTest, AnIdNoBankHasFallsBackToBank0)
{
    // With curves on, ChooseIds asks for bank 12, which this list lacks. Only the opponent falls
    // back; the player and the middle wall still find banks 12 and 22.
    opponent = Banks("O", {10, 0, 11}); // bank 0 need not come first
    const LevelVisuals v = Load(true, Curves, true);
    EXPECT_EQ(v.obstaclesPlayerPrefab.front(), "P12a");
    EXPECT_EQ(v.obstaclesOpponentPrefab.front(), "O0a");
    EXPECT_EQ(v.middleWallPrefab.front(), "M22a");
}

// ChooseIds still returns 12 for curves without improveVisual, and bank 12 is present here.
// LoadVisual has to disregard the id, so this is not the fallback for an absent bank.
TEST_F(LoadVisualTest, WithoutImproveVisualEverythingComesFromBank0AndThePlainFloor)
{
    for (int flags :
         {0, static_cast<int>(Curves), static_cast<int>(NewObstacles), static_cast<int>(FixedObstacles)})
    {
        const LevelVisuals v = Load(false, flags, true);
        EXPECT_EQ(v.obstaclesPlayerPrefab.front(), "P0a") << flags;
        EXPECT_EQ(v.obstaclesOpponentPrefab.front(), "O0a") << flags;
        EXPECT_EQ(v.middleWallPrefab.front(), "M0a") << flags;
        EXPECT_EQ(v.trackPrefab, "Test/Floor/Plain") << flags;
        EXPECT_EQ(v.finishLinePlatform, "Test/Finish/Plain") << flags;
    }
}

// Calls LoadVisual directly, because Load passes lists that hold both variants. The floor and the
// finish line each log their own message, hence a count of 2.
TEST_F(LoadVisualTest, MissingRoundedVariantKeepsThePlainOne)
{
    Platform::Log::Capture log;
    const LevelVisuals v = VisualBanks::LoadVisual(Cohort(true, 0), Visual(true), player, opponent, middle,
                                                   {"Test/Floor/Plain"}, {"Test/Finish/Plain"});
    EXPECT_EQ(v.trackPrefab, "Test/Floor/Plain");
    EXPECT_EQ(v.finishLinePlatform, "Test/Finish/Plain");
    EXPECT_EQ(log.Count("no rounded"), 2u);
}

TEST(VisualBanks, BankLookupAndLoading)
{
    auto first = MakeBank(10, "A");
    auto second = MakeBank(10, "B");
    // A null entry is skipped, and of two banks with id 10 the earlier one wins.
    const VisualBanks::BankList banks = {nullptr, first, second, MakeBank(0, "Z")};
    EXPECT_EQ(VisualBanks::GetBankFromId(banks, 10), first);
    EXPECT_EQ(VisualBanks::GetBankFromId(banks, 11), nullptr);

    std::vector<std::string> objs = {"kept"};
    // An empty bank list leaves the output as it was.
    VisualBanks::LoadGameobjectBank({}, objs, 10, true);
    EXPECT_EQ(objs, std::vector<std::string>{"kept"});

    Platform::Log::Capture log;
    VisualBanks::LoadGameobjectBank({first}, objs, 12, true);
    EXPECT_EQ(objs, std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.Contains("no bank of id 12 nor of id 0"));

    // With false as the last argument the id is disregarded: bank 10 is in the list, yet bank 0
    // supplies the names.
    VisualBanks::LoadGameobjectBank(banks, objs, 10, false);
    EXPECT_EQ(objs.front(), "Z0a");
}

TEST(VisualBanks, UpdateMaterialsFeedsThePlayersZToEveryMaterialThatExists)
{
    auto a = std::make_shared<Platform::Material>();
    auto b = std::make_shared<Platform::Material>();
    VisualBanks::UpdateMaterials({a, nullptr, b}, 42.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("_PlayerZ"), 42.5f);
    EXPECT_FLOAT_EQ(b->GetFloat("_PlayerZ"), 42.5f);
    // b is not passed this time and keeps 42.5, so the value is written per material and not
    // shared between them.
    VisualBanks::UpdateMaterials({a}, -3.f);
    EXPECT_FLOAT_EQ(a->GetFloat("_PlayerZ"), -3.f);
    EXPECT_FLOAT_EQ(b->GetFloat("_PlayerZ"), 42.5f);
}

TEST(Mathf_Extended, MaxAndMinKeepTheFirstArgumentOnTies)
{
    EXPECT_EQ(Mathf_Extended::Max(2.5, -1.0), 2.5);
    EXPECT_EQ(Mathf_Extended::Max(-1.0, 2.5), 2.5);
    EXPECT_EQ(Mathf_Extended::Min(2.5, -1.0), -1.0);
    EXPECT_EQ(Mathf_Extended::Min(-1.0, 2.5), -1.0);
    // Ties return a: visible with signed zeros.
    EXPECT_TRUE(std::signbit(Mathf_Extended::Max(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(Mathf_Extended::Min(0.0, -0.0)));
    // 1e300 is far beyond the range of float, so this holds only if the comparison and the result
    // stay in double.
    EXPECT_EQ(Mathf_Extended::Max(1e300, 1e300 * 0.5), 1e300);
}
