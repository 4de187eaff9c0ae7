// The racer started headless from a fresh data directory: preload, cohort, main, GameInit.
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Platform/Storage/FolderLock.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

namespace
{
using AppTesting::Outcome;
using AppTesting::Racer;

// gtest builds a new fixture object for every TEST_F, so each test gets a data folder of its own
// and no save, lock or setting passes from one test to the next.
class FreshDataDir : public ::testing::Test
{
protected:
    std::string Dir() const { return m_dir.Path(); }
    std::string File(const char* name) const { return m_dir.File(name); }
    std::string Read(const char* name) const { return TempDir::ReadText(File(name)); }

private:
    TempDir m_dir;
};
} // namespace

TEST_F(FreshDataDir, HeadlessStartEndsInGameInitWithTheSaveWritten)
{
    const Outcome run = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    // The output must be this line and nothing else, so a warning printed during a clean first
    // start fails the test too.
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    // Stops here when the save does not load, since the checks below read its value.
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_EQ(saved.Value().level, 1);
    EXPECT_FALSE(saved.Value().soundOn); // the fallback cohort's first-start sound
    // The event log is searched as plain text: the two calls must appear in it, in whatever order.
    const std::string events = Read("sdk-events.jsonl");
    EXPECT_NE(events.find("SetInterstitialDisplayConditions"), std::string::npos) << events;
    EXPECT_NE(events.find("ShowBanner"), std::string::npos) << events;
}

// Differs from the start above only in the cohort, so the sound setting, off there and on here,
// shows which configuration was used.
TEST_F(FreshDataDir, TheCohortFlagChoosesTheConfiguration)
{
    const Outcome run =
        Racer("--headless --frames 120 --print-state --cohort TapToShoot --data-dir " + Dir());
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_TRUE(saved.Value().soundOn); // that cohort starts new players with sound on
}

TEST_F(FreshDataDir, WithoutTheFlagTheCohortComesFromTheSettingsStore)
{
    // Has to be written before the start. With no flag and no such file the first test ends with
    // sound off, so sound on can only come from this stored name.
    std::ofstream(File("settings.json"), std::ios::binary) << R"({"SdkCohort": "TapToShoot"})";
    const Outcome run = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(run.output, "state: GameInit\n");
    const auto saved = PlayerDataFile::Load(File("kezc9de32XC2.dat"));
    ASSERT_TRUE(saved) << saved.Error();
    EXPECT_TRUE(saved.Value().soundOn);
}

// Stopping before the game has a state is not an error: the exit code is still 0 and the state
// prints as none.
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
    // A search instead of an exact match, as the run may also print something about the unreadable
    // save.
    EXPECT_NE(run.output.find("state: GameInit\n"), std::string::npos) << run.output;
    EXPECT_EQ(Read("kezc9de32XC2.dat.unreadable-1"), "torn");
    // The old bytes moved to the -1 name, and a new save that loads has taken the original one.
    EXPECT_TRUE(PlayerDataFile::Load(File("kezc9de32XC2.dat")));
}

TEST_F(FreshDataDir, ASecondGameOnTheSameFolderSaysSoAndExitsTwo)
{
    // The test process plays the first game by holding the lock itself. The variable must stay in
    // scope until the second game has ended.
    const auto running = Platform::FolderLock::Take(Dir());
    ASSERT_TRUE(running) << running.Error();
    const Outcome run = Racer("--headless --frames 30 --data-dir " + Dir());
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("another game is running on the data folder " + Dir()), std::string::npos)
        << run.output;
    EXPECT_EQ(Read("kezc9de32XC2.dat"), "") << "the second game saved nothing";
}

// The lock dies with its game however the game ends; the lock file stays in the folder (removing it
// on exit could race with a game that has just opened it) and never stops the next start.
TEST_F(FreshDataDir, ALockFileLeftByAnEndedOrKilledGameDoesNotStopTheNextStart)
{
    const Outcome ended = Racer("--headless --frames 30 --data-dir " + Dir());
    ASSERT_EQ(ended.code, 0) << ended.output;
    ASSERT_TRUE(std::filesystem::exists(File("game.lock")));

    // The save is the signal that the next game is up. Were the first run's file left here, the
    // wait below would end at once, before the lock was taken. That wait polls up to 600 times,
    // 100 ms apart, so about a minute at most.
    std::filesystem::remove(File("kezc9de32XC2.dat"));
    // Started without waiting for its end, and with far more frames than it can run before the
    // kill.
    const pid_t pid = AppTesting::StartRacer({"--headless", "--frames", "100000000", "--data-dir", Dir()});
    ASSERT_GT(pid, 0);
    // The game takes the lock before it starts, so once it has saved it holds the lock.
    for (int wait = 0; wait < 600 && !std::filesystem::exists(File("kezc9de32XC2.dat")); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Proves that the game was still running when killed. SIGKILL cannot be caught, so it had no
    // chance to tidy up its lock.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself with " << WEXITSTATUS(status);
    ASSERT_TRUE(std::filesystem::exists(File("game.lock")));

    // No pause is needed before this start: waitpid has returned, so the killed process is gone
    // and its lock with it.
    const Outcome next = Racer("--headless --frames 120 --print-state --data-dir " + Dir());
    EXPECT_EQ(next.code, 0) << next.output;
    EXPECT_NE(next.output.find("state: GameInit\n"), std::string::npos) << next.output;
}

// A pipe at every save path: the game neither waits on them nor writes over them.
TEST_F(FreshDataDir, PipesAtTheSavePathsAreLeftAloneAndTheGameStarts)
{
    // Opening a pipe to read normally blocks until something opens it to write, and nothing here
    // does. A game that opened one like a plain file would hang, hence the timeout below.
    const char* saves[] = {"kezc9de32XC2.dat", "elo.dat", "settings.json", "meta.bytes"};
    for (const char* name : saves)
        ASSERT_EQ(::mkfifo(File(name).c_str(), 0600), 0) << name;
    // The watchdog only turns a hang into a failure; a good run takes a few seconds.
    const Outcome run =
        AppTesting::Run("timeout 300 " + std::string(RACER_BIN_DIR) +
                        "/App/racer --headless --frames 120 --print-state --data-dir " + Dir() + " 2>&1");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("state: GameInit\n"), std::string::npos) << run.output;
    for (const char* name : saves)
    {
        struct stat info
        {
        };
        // lstat looks at the entry itself, so a symbolic link put in the pipe's place would be
        // noticed and not followed.
        ASSERT_EQ(::lstat(File(name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << name << " was replaced";
        // Each of the four paths needs its own notice, so a pipe that was skipped silently fails.
        EXPECT_NE(run.output.find(File(name) + " is not a regular file"), std::string::npos) << name;
    }
}

TEST(RacerCohortFlag, BadNamesAreRefusedWithCodeTwo)
{
    // In turn: an empty name, a space, a slash, and 65 plain letters, where only the length can be
    // the reason. The inner quotes keep the first two as single arguments in the shell.
    const std::string names[] = {"''", "'a b'", "'x/y'", std::string(65, 'a')};
    for (const std::string& name : names)
    {
        const Outcome run = Racer("--headless --frames 1 --cohort " + name);
        EXPECT_EQ(run.code, 2) << name;
        EXPECT_NE(run.output.find("bad value for --cohort"), std::string::npos) << run.output;
    }
}
