/*
 * Runs the rating component inside a test world whose elo.dat lies in a temporary directory. The
 * component reads that file while it is being created, so a test stores the file and sets the
 * config switches first and calls CreateElo afterwards. OnGameOver then appends a result, drops
 * the oldest beyond five, recalculates and saves. With simpleElo on, GetElo answers from a rank
 * that it moves itself, so the number of calls matters.
 */
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Platform/Storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{
Elo& CreateElo()
{
    // When this returns, the stored rating has been read and Instance is set, with no frame run in
    // between.
    return Platform::GameObject::Create("Rating").AddComponent<Elo>();
}

void Store(const std::string& path, std::vector<bool> results, float rating)
{
    EloData data;
    for (bool r : results)
        data.listOfWin.Add(r);
    data.elo = rating;
    // A failed ASSERT leaves only this helper, and the calling test carries on with whatever file
    // is there.
    ASSERT_TRUE(EloDataFile::Save(path, data));
}
} // namespace

TEST(Elo, EveryRatingRuleAfterAReportedResult)
{
    struct Case
    {
        const char* name;
        std::vector<bool> before;
        float rating;
        bool result;
        std::vector<bool> after;
        float expected;
    };
    // In the case where the oldest drops out, the win in front goes and the new loss is added,
    // leaving one win in five. That is below half with a loss as the newest, so 0.5 becomes 0.4.
    const Case cases[] = {
        {"first win of a new player", {}, 0.5f, true, {true}, 0.7f},
        {"clean run capped at 1",
         {true, true, true, true},
         0.95f,
         true,
         {true, true, true, true, true},
         1.0f},
        {"mostly wins", {true, true, false, true}, 0.5f, true, {true, true, false, true, true}, 0.6f},
        {"three of five is not more than 60 %",
         {true, false, true, false},
         0.5f,
         true,
         {true, false, true, false, true},
         0.5f},
        {"oldest drops out, mostly losses",
         {true, false, false, true, false},
         0.5f,
         false,
         {false, false, true, false, false},
         0.4f},
        {"half wins is not below half", {true, true, false}, 0.5f, false, {true, true, false, false}, 0.5f},
        {"clean losses",
         {false, false, false, false},
         0.5f,
         false,
         {false, false, false, false, false},
         0.3f},
        {"clean losses floored at 0", {false}, 0.1f, false, {false, false}, 0.0f},
        {"a loss after mostly wins", {true, true, true}, 0.5f, false, {true, true, true, false}, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that no rating file or component from the case before is
        // found.
        GameTestWorld game;
        Store(game.dir.File("elo.dat"), c.before, c.rating);
        Elo& elo = CreateElo();
        elo.OnGameOver(c.result);
        EXPECT_EQ(elo.EloData.listOfWin.ToVector(), c.after);
        EXPECT_NEAR(elo.EloData.elo, c.expected, 1e-5);
        // The file is read back through EloDataFile to show that OnGameOver has already saved,
        // without a separate call.
        const auto saved = EloDataFile::Load(game.dir.File("elo.dat"));
        ASSERT_TRUE(saved) << saved.Error();
        EXPECT_EQ(saved.Value().listOfWin.ToVector(), c.after);
        EXPECT_FLOAT_EQ(saved.Value().elo, elo.EloData.elo);
    }
}

TEST(Elo, FirstStartKeepsTheNewRecordInMemoryUntilTheFirstResult)
{
    GameTestWorld game;
    Elo& elo = CreateElo();
    EXPECT_EQ(Elo::Instance.Get(), &elo);
    EXPECT_EQ(elo.savePath, game.dir.Path() + "/elo.dat");
    EXPECT_FLOAT_EQ(elo.GetElo(), 0.5f);
    // Starting up alone writes nothing; the first reported result creates the file.
    EXPECT_FALSE(Platform::AtomicFile::Exists(elo.savePath));
    elo.OnGameOver(false);
    EXPECT_TRUE(Platform::AtomicFile::Exists(elo.savePath));
}

TEST(Elo, AnUnreadableRatingIsKeptAsideAndANewRecordStarts)
{
    GameTestWorld game;
    const std::string path = game.dir.File("elo.dat");
    TempDir::WriteText(path, "garbage");
    Platform::Log::Capture log;
    Elo& elo = CreateElo();
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_FLOAT_EQ(elo.EloData.elo, 0.5f);
    EXPECT_TRUE(elo.EloData.listOfWin.Empty());
    EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), "garbage");
    // The garbled file is moved, not copied, so the path is free for the next save.
    EXPECT_FALSE(Platform::AtomicFile::Exists(path));
}

TEST(Elo, SimpleRankStartsFromTheStoredRatingAndStepsAtEachSetUp)
{
    struct Case
    {
        float stored;
        std::vector<bool> results;
        int startRank;
        std::vector<float> values; // successive GetElo calls
    };
    // Ranks 0 to 3 read as 0, 0.375, 0.675 and 0.975. A stored 0.7 starts at rank 2; with a loss
    // as the newest result the first call steps to rank 1 and gives 0.375, the second gives 0, and
    // the third stays there. A stored 0.375 does not exceed its threshold and starts at rank 0.
    const Case cases[] = {
        {0.5f, {}, 1, {0.5f, 0.5f}},                    // no results: the stored rating
        {0.7f, {true, true}, 2, {0.975f, 0.975f}},      // two wins: up, capped at rank 3
        {0.7f, {true, false}, 2, {0.375f, 0.0f, 0.0f}}, // newest loss: down at every set-up
        {0.7f, {false, true}, 2, {0.675f}},             // one win alone: stays
        {0.375f, {true}, 0, {0.0f}},                    // thresholds are strict
        {0.98f, {false}, 3, {0.675f}},
    };
    for (const Case& c : cases)
    {
        GameTestWorld game;
        // Has to be set before the component is created, because the start rank is worked out
        // during creation.
        RemoteConfigLoader::ABTestingConfig.simpleElo = true;
        Store(game.dir.File("elo.dat"), c.results, c.stored);
        Elo& elo = CreateElo();
        EXPECT_EQ(elo.simpleEloRank, c.startRank) << c.stored;
        // Each call may move the rank, so an extra GetElo in this loop would shift the values that
        // follow.
        for (float v : c.values)
            EXPECT_FLOAT_EQ(elo.GetElo(), v) << c.stored;
    }
}

TEST(Elo, WithoutSimpleEloTheRatingIsReadAsStored)
{
    GameTestWorld game;
    Store(game.dir.File("elo.dat"), {true, true}, 0.7f);
    Elo& elo = CreateElo();
    EXPECT_FLOAT_EQ(elo.GetElo(), 0.7f);
    EXPECT_FLOAT_EQ(elo.GetElo(), 0.7f);
}

TEST(Elo, ARatingThatCannotBeReadOrKeptAsideIsNeverWrittenOver)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Three ways in which the old content can be neither read nor moved away. The last one
    // occupies the names from .unreadable-1 to .unreadable-1000, so there is no free name left for
    // the garbled file.
    const Case cases[] = {
        {"a directory at the path", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a file over the size limit", [](const std::string& p)
         { TempDir::WriteText(p, std::string(EloDataFile::MaxFileBytes + 1, '\0')); }},
        {"a garbled file that cannot be kept aside",
         [](const std::string& p)
         {
             TempDir::WriteText(p, "torn");
             for (int n = 1; n <= 1000; ++n)
                 TempDir::WriteText(p + ".unreadable-" + std::to_string(n), "");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameTestWorld game;
        const std::string path = game.dir.File("elo.dat");
        c.make(path);
        // Names and content are taken before the component exists. After two results the directory
        // must list exactly the same names, which rules out a rename, a new file and a leftover
        // temporary one.
        const auto names = game.dir.Names();
        // Stays empty for the directory case, and the check at the end uses that to tell the two
        // kinds apart.
        const std::string bytes = std::filesystem::is_regular_file(path) ? TempDir::ReadText(path) : "";
        Platform::Log::Capture log;
        Elo& elo = CreateElo();
        EXPECT_FLOAT_EQ(elo.GetElo(), 0.5f);
        elo.OnGameOver(true);
        elo.OnGameOver(false);
        EXPECT_EQ(elo.EloData.listOfWin.Count(), 2) << "the rating still moves in memory";
        EXPECT_EQ(game.dir.Names(), names);
        if (!bytes.empty())
            EXPECT_EQ(TempDir::ReadText(path), bytes);
        else
            EXPECT_TRUE(std::filesystem::is_directory(path));
    }
}

TEST(Elo, AStoredListLongerThanFiveKeepsItsNewestFive)
{
    GameTestWorld game;
    // Oldest first: five losses, then three wins.
    Store(game.dir.File("elo.dat"), {false, false, false, false, false, true, true, true}, 0.5f);
    // Loading already cuts the eight results to five by dropping the three oldest losses, before
    // any new result arrives.
    Elo& elo = CreateElo();
    EXPECT_EQ(elo.EloData.listOfWin.ToVector(), (std::vector<bool>{false, false, true, true, true}));
    elo.OnGameOver(true); // four wins of five: more than 60 %
    EXPECT_EQ(elo.EloData.listOfWin.ToVector(), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_NEAR(elo.EloData.elo, 0.6f, 1e-5);
}
