// The racer started headless from a fresh data directory: preload, cohort, main, GameInit.
#include "App/RunCommand.h"
#include "Assets/scripts/Race/PlayerDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
using AppTesting::Outcome;
using AppTesting::Racer;

class FreshDataDir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("racer-start-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string Dir() const { return m_dir.string(); }
    std::string File(const char* name) const { return (m_dir / name).string(); }
    std::string Read(const char* name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_dir;
};
} // namespace

TEST_F(FreshDataDir, HeadlessStartEndsInGameInitWithTheSaveWritten)
{
    const Outcome run = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_EQ(saved.Value().level, 1);
    EXPECT_FALSE(saved.Value().soundOn); // the fallback cohort's first-start sound
    const std::string events = Read("sdk-events.jsonl");
    EXPECT_NE(events.find("SetInterstitialDisplayConditions"), std::string::npos) << events;
    EXPECT_NE(events.find("ShowBanner"), std::string::npos) << events;
}

TEST_F(FreshDataDir, TheCohortFlagChoosesTheConfiguration)
{
    const Outcome run = Racer("--headless --frames 120 --print-state --cohort TapToShoot --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_TRUE(saved.Value().soundOn); // that cohort starts new players with sound on
}

TEST_F(FreshDataDir, WithoutTheFlagTheCohortComesFromTheSettingsStore)
{
    std::ofstream(File("settings.json"), std::ios::binary) << R"({"SdkCohort": "TapToShoot"})";
    const Outcome run = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_TRUE(saved.Value().soundOn);
}

TEST_F(FreshDataDir, TooFewFramesStayInThePreloadScene)
{
    const Outcome run = Racer("--headless --frames 5 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output, "state: none\n");
}

TEST_F(FreshDataDir, AnUnreadableSaveIsKeptAsideAndTheGameStarts)
{
    std::ofstream(File("kezc9de32XC2.dat"), std::ios::binary) << "torn";
    const Outcome run = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("state: GameInit\n"), std::string::npos) << run.output;
    EXPECT_EQ(Read("kezc9de32XC2.dat.unreadable-1"), "torn");
    EXPECT_TRUE(PlayerDataFile::Load(File("kezc9de32XC2.dat")));
}

TEST(RacerCohortFlag, BadNamesAreRefusedWithCodeTwo)
{
    const std::string names[] = {"''", "'a b'", "'x/y'", std::string(65, 'a')};
    for (const std::string& name : names)
    {
        const Outcome run = Racer("--headless --frames 1 --cohort " + name);
        EXPECT_EQ(run.code, 2) << name;
        EXPECT_NE(run.output.find("bad value for --cohort"), std::string::npos) << run.output;
    }
}
