/*
 * Checks how the saved data object starts from its file and when it may write to it. Most tests
 * prepare the save file in a temporary folder and only then create the object, because creating it
 * does the loading. Content that can be read but makes no sense is moved aside and replaced by a
 * first start. A file that cannot be read or moved aside is left alone, and later saves must not
 * touch it either.
 */
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Time.h"
#include "Platform/Storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace
{
// Adding the component is what loads the file or runs the first start, so settings, files and log
// captures have to be ready before this call.
PlayDataSP& CreateSavedData()
{
    return Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
}
} // namespace

TEST(PlayDataSP, FirstStartWritesLevelOneWithHapticsOffAndTheCohortsSound)
{
    // Both values are tried, so a sound default that ignored the setting would fail in one of the
    // rounds.
    for (bool cohortSound : {false, true})
    {
        GameTestWorld game;
        RemoteConfigLoader::ABTestingConfig.soundOn = cohortSound;
        PlayDataSP& data = CreateSavedData();
        EXPECT_EQ(PlayDataSP::control.Get(), &data);
        EXPECT_EQ(data.savePath, game.dir.Path() + "/kezc9de32XC2.dat");
        EXPECT_EQ(data.level, 1);
        EXPECT_EQ(data.LevelIndex(), 0);
        EXPECT_EQ(data.coins, 0);
        EXPECT_FALSE(data.hapticsOn);
        EXPECT_EQ(data.soundOn, cohortSound);
        EXPECT_EQ(Platform::Time::TargetFrameRate(), 60);
        // Read back from disk to show that the first start writes its values without a call to
        // Save.
        const auto saved = PlayerDataFile::Load(data.savePath);
        ASSERT_TRUE(saved) << saved.Error();
        EXPECT_EQ(saved.Value(), data.ToRecord());
    }
}

TEST(PlayDataSP, LoadsTheSavedValuesAndSavesChanges)
{
    GameTestWorld game;
    PlayerData stored;
    // Apart from the sound, these values differ from those of a first start, so a load that fell
    // back to it would be noticed. The index is the level less one, here 7 - 1 = 6.
    stored.level = 7;
    stored.coins = 42;
    stored.hapticsOn = true;
    stored.soundOn = false;
    ASSERT_TRUE(PlayerDataFile::Save(game.dir.File("kezc9de32XC2.dat"), stored));
    PlayDataSP& data = CreateSavedData();
    EXPECT_EQ(data.ToRecord(), stored);
    EXPECT_EQ(data.LevelIndex(), 6);
    data.level = 8;
    data.Save();
    EXPECT_EQ(PlayerDataFile::Load(data.savePath).Value().level, 8);
}

TEST(PlayDataSP, AnUnreadableSaveIsKeptAsideAndTheFirstStartRuns)
{
    GameTestWorld game;
    const std::string path = game.dir.File("kezc9de32XC2.dat");
    TempDir::WriteText(path, "not a save at all");
    Platform::Log::Capture log;
    PlayDataSP& data = CreateSavedData();
    EXPECT_TRUE(log.Contains("cannot read"));
    EXPECT_EQ(data.level, 1);
    // The old bytes are kept under the first free number, which leaves the original path clear for
    // a new save.
    EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), "not a save at all");
    ASSERT_TRUE(PlayerDataFile::Load(path));
    EXPECT_EQ(PlayerDataFile::Load(path).Value().level, 1);
}

TEST(PlayDataSP, ASecondInstanceAfterASceneLoadRemovesItselfAndSurvivorStays)
{
    GameTestWorld game;
    // The newcomer sets its own level to 99, so the 3 checked below would be lost if it replaced
    // the first instance or shared its values.
    Platform::Scenes::Register("test-saved-data", [](Platform::World&) { CreateSavedData().level = 99; });
    PlayDataSP& first = CreateSavedData();
    first.level = 3;
    game.world->LoadScene("test-saved-data");
    // Two frames leave time for the scene load and then for the removal of the second instance.
    game.Frame();
    game.Frame();
    EXPECT_EQ(PlayDataSP::control.Get(), &first);
    EXPECT_EQ(first.level, 3);
    EXPECT_EQ(game.world->FindObjectsOfType<PlayDataSP>().size(), 1u);
}

TEST(PlayDataSP, ASaveThatCannotBeReadIsNeitherKeptAsideNorWrittenOver)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a directory at the path", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a file over the size limit", [](const std::string& p)
         { TempDir::WriteText(p, std::string(PlayerDataFile::MaxFileBytes + 1, '\0')); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameTestWorld game;
        const std::string path = game.dir.File("kezc9de32XC2.dat");
        c.make(path);
        // A directory has no content to compare, so its check at the end is only that it is still
        // a directory.
        const std::string bytes = std::filesystem::is_regular_file(path) ? TempDir::ReadText(path) : "";
        Platform::Log::Capture log;
        PlayDataSP& data = CreateSavedData();
        EXPECT_EQ(data.ToRecord(), (PlayerData{1, 0, false, false})) << "first-start values in memory";
        data.level = 2;
        // The failed load has to block every later save, not just the next one, which is why there
        // are two with a change before each.
        data.Save();
        data.hapticsOn = true;
        data.Save();
        EXPECT_EQ(log.Count("cannot read"), 1u);
        // The single name shows that no copy was set aside and no temporary file was left behind.
        EXPECT_EQ(game.dir.Names(), std::vector<std::string>{"kezc9de32XC2.dat"});
        if (!bytes.empty())
            EXPECT_EQ(TempDir::ReadText(path), bytes);
        else
            EXPECT_TRUE(std::filesystem::is_directory(path));
    }
}

TEST(PlayDataSP, AGarbledSaveThatCannotBeKeptAsideIsNeverWrittenOver)
{
    GameTestWorld game;
    const std::string path = game.dir.File("kezc9de32XC2.dat");
    TempDir::WriteText(path, "torn");
    // With suffixes 1 to 1000 used up, moving the file aside fails, and the only way to keep its
    // content is to stop writing.
    for (int n = 1; n <= 1000; ++n) // every name it could be kept under is taken
        TempDir::WriteText(path + ".unreadable-" + std::to_string(n), "");
    Platform::Log::Capture log;
    PlayDataSP& data = CreateSavedData();
    EXPECT_TRUE(log.Contains("cannot keep the unreadable"));
    EXPECT_EQ(data.level, 1);
    data.level = 2;
    data.Save();
    EXPECT_EQ(TempDir::ReadText(path), "torn");
}

TEST(PlayDataSP, StoredNumbersBelowTheirRangeLoadAtItsBottomWithALogLine)
{
    struct Case
    {
        int32_t level, coins;
        int32_t loadedLevel, loadedCoins;
        const char* logged;
    };
    // Level and coins are corrected separately, to 1 and 0. Level 0 with 5 coins loads as 1 and 5,
    // so a bad value does not cost the player the good one. The last row has coins exactly at the
    // bottom, which is in range.
    const Case cases[] = {
        {0, 5, 1, 5, "saved level 0"},
        {3, -20, 3, 0, "legacy coins -20"},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), 1, 0, "legacy coins"},
        {4, 0, 4, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logged ? c.logged : "in range");
        GameTestWorld game;
        PlayerData stored;
        stored.level = c.level;
        stored.coins = c.coins;
        // Saving accepts the values as they are, so the correction seen below belongs to the load.
        ASSERT_TRUE(PlayerDataFile::Save(game.dir.File("kezc9de32XC2.dat"), stored));
        Platform::Log::Capture log;
        PlayDataSP& data = CreateSavedData();
        EXPECT_EQ(data.level, c.level < 1 ? 1 : c.level);
        EXPECT_EQ(data.level, c.loadedLevel);
        EXPECT_EQ(data.coins, c.loadedCoins);
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}
