// Runs the built racer-save tool on the shared sample files and on files it writes.
#include "Platform/Storage/FolderLock.h"
#include "Support/RunCommand.h"
#include "Support/SampleFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Each test hands an argument list to the fixture, which runs the tool as a separate process
// through a shell and returns its exit code, standard output and standard error apart. The tests
// treat 0 as done, 2 as arguments or input that cannot be used, and 1 as a write that was not
// carried out. What the write commands store is read back with the show command or compared byte
// for byte with a sample. The fixture's one temporary directory holds the tool's files and the
// captured error text together, so listing it also reveals leftovers.
struct ToolRun
{
    int code = -1;
    std::string out;
    std::string err;
};

// Makes one shell word of any argument. An empty argument becomes '' and so still counts as an
// argument; the write-elo case with no results depends on that.
std::string Quote(const std::string& arg)
{
    std::string quoted = "'";
    // Inside single quotes the shell takes every character literally except the quote itself, so
    // that one closes the string, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class RacerSave : public ::testing::Test
{
protected:
    std::string File(const std::string& name) const { return m_dir.File(name); }

    /// `shell` is put before the tool's command line (limits, a watchdog).
    ToolRun Tool(const std::vector<std::string>& args, const std::string& shell = "") const
    {
        // The prefix is shell text and stays unquoted, so it has to end in a space or a separator
        // of its own, as "timeout 120 " and "ulimit -f 0; " do.
        std::string command = shell + Quote(RACER_BIN_DIR "/App/racer-save");
        for (const auto& a : args)
            command += " " + Quote(a);
        // Every run overwrites this same file, and it counts among the directory's names when a
        // test lists them.
        const std::string err = File("stderr.txt");
        // With standard input at /dev/null, a tool that tried to read from it would meet the end
        // of file instead of waiting.
        const AppTesting::Outcome run = AppTesting::Run(command + " 2>" + Quote(err) + " </dev/null");
        return {run.code, run.output, TempDir::ReadText(err)};
    }

    // GoogleTest constructs a new fixture object for each test, so no test sees another's files.
    TempDir m_dir;
};
} // namespace

TEST_F(RacerSave, ShowPrintsEachSharedFileAsOneJsonObject)
{
    auto player = Tool({"show", SamplePath("player_l7.dat")});
    EXPECT_EQ(player.code, 0) << player.err;
    EXPECT_EQ(player.out,
              "{\"type\":\"PlayerData\",\"level\":7,\"coins\":120,\"hapticsOn\":true,\"soundOn\":false}\n");
    EXPECT_EQ(player.err, "");

    auto elo = Tool({"show", SamplePath("elo_4.dat")});
    EXPECT_EQ(elo.code, 0) << elo.err;
    EXPECT_EQ(elo.out, "{\"type\":\"EloData\",\"listOfWin\":[true,true,false,true],\"elo\":0.6}\n");
}

TEST_F(RacerSave, WritePlayerGivesTheStandardSerialisersBytes)
{
    const std::string path = File("kezc9de32XC2.dat");
    auto run = Tool(
        {"write-player", path, "--level", "7", "--coins", "120", "--haptics", "true", "--sound", "false"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The options above are the values that show prints for this sample (level 7, 120 coins,
    // haptics on, sound off), so equal values must give equal bytes.
    EXPECT_EQ(TempDir::ReadText(path), TempDir::ReadText(SamplePath("player_l7.dat")));

    // Options in any order; the file is replaced.
    run =
        Tool({"write-player", path, "--sound", "true", "--coins", "0", "--haptics", "false", "--level", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Tool({"show", path}).out,
              "{\"type\":\"PlayerData\",\"level\":1,\"coins\":0,\"hapticsOn\":false,\"soundOn\":true}\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(RacerSave, WriteEloStoresTheResultsOldestFirst)
{
    const std::string path = File("elo.dat");
    struct Case
    {
        const char* results;
        const char* elo;
        const char* shown;
    };
    // The first letter is the oldest result and W stands for true, so WWLW is stored as true,
    // true, false, true. 0.33333334 is there for the digits: a float cannot hold one third
    // exactly, and the text must come back as it went in.
    const Case cases[] = {
        {"WWLW", "0.6", "{\"type\":\"EloData\",\"listOfWin\":[true,true,false,true],\"elo\":0.6}\n"},
        {"LWWLL", "0.1", "{\"type\":\"EloData\",\"listOfWin\":[false,true,true,false,false],\"elo\":0.1}\n"},
        {"", "1", "{\"type\":\"EloData\",\"listOfWin\":[],\"elo\":1}\n"},
        {"W", "0.33333334", "{\"type\":\"EloData\",\"listOfWin\":[true],\"elo\":0.33333334}\n"},
    };
    for (const Case& c : cases)
    {
        // All cases write to one path, so each must replace the list before it: after the five
        // results of LWWLL, the empty case has to show an empty list.
        auto run = Tool({"write-elo", path, "--results", c.results, "--elo", c.elo});
        ASSERT_EQ(run.code, 0) << c.results << ": " << run.err;
        EXPECT_EQ(Tool({"show", path}).out, c.shown);
    }
    // Apart from the list's change counter (the sample was filled in one step), the bytes are
    // those of the sample.
    ASSERT_EQ(Tool({"write-elo", path, "--results", "WWLW", "--elo", "0.6"}).code, 0);
    std::string written = TempDir::ReadText(path), sample = TempDir::ReadText(SamplePath("elo_4.dat"));
    // Stops the test when the lengths differ, since the loop below indexes both strings by the
    // length of the first.
    ASSERT_EQ(written.size(), sample.size());
    size_t differences = 0;
    for (size_t i = 0; i < written.size(); ++i)
        differences += written[i] != sample[i];
    // Exactly one byte, not at most one: the counter is expected to differ, and its two values
    // differ in a single byte.
    EXPECT_EQ(differences, 1u);
}

TEST_F(RacerSave, BadArgumentsExitWithTwoAndWriteNothing)
{
    const std::string path = File("out.dat");
    // The write rows mostly spoil one thing in an otherwise valid command, often just past a limit
    // that another test accepts: level 0 against 1, six results against five, a rating of 1.5
    // against 1. 99999999999 does not fit in 32 bits, and 0.5x checks that a number with trailing
    // text is not cut down to 0.5.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", path},
        {"show"},
        {"show", path, "extra"},
        {"write-player", path, "--level", "7", "--coins", "1", "--haptics", "true"},
        {"write-player", path, "--level", "seven", "--coins", "1", "--haptics", "true", "--sound", "true"},
        {"write-player", path, "--level", "0", "--coins", "1", "--haptics", "true", "--sound", "true"},
        {"write-player", path, "--level", "1", "--coins", "-5", "--haptics", "true", "--sound", "true"},
        {"write-player", path, "--level", "99999999999", "--coins", "1", "--haptics", "true", "--sound",
         "true"},
        {"write-player", path, "--level", "1", "--coins", "1", "--haptics", "yes", "--sound", "true"},
        {"write-player", path, "--level", "1", "--level", "2", "--coins", "1", "--haptics", "true", "--sound",
         "true"},
        {"write-player", path, "--level", "1", "--coins", "1", "--haptics", "true", "--sound", "true",
         "--volume", "3"},
        {"write-player", path, "--level", "1", "--coins", "1", "--haptics", "true", "--sound"},
        {"write-elo", path, "--results", "WXW", "--elo", "0.5"},
        {"write-elo", path, "--results", "WWWWWW", "--elo", "0.5"},
        {"write-elo", path, "--results", "W", "--elo", "1.5"},
        {"write-elo", path, "--results", "W", "--elo", "nan"},
        {"write-elo", path, "--results", "W", "--elo", "0.5x"},
        {"write-elo", path, "--results", "W"},
    };
    for (const auto& args : cases)
    {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        auto run = Tool(args);
        EXPECT_EQ(run.code, 2) << joined;
        EXPECT_NE(run.err, "") << joined;
        EXPECT_EQ(run.out, "") << joined;
        // The path is shared by all rows, so a file written by one row makes the later ones fail
        // here too; the first failure reported is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(path)) << joined;
    }
}

TEST_F(RacerSave, AnUnreadableFileIsNamedInOneLineOnStandardError)
{
    const std::string garbled = File("garbled.dat");
    std::string bytes = TempDir::ReadText(SamplePath("elo_4.dat"));
    // Keeps the start of the stream intact and cuts its end, so the tool must report a truncated
    // file and not a foreign one. The sample has to be longer than 200 bytes, as resize would
    // otherwise pad it with zeros.
    bytes.resize(200);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(garbled, std::ios::binary) << bytes;
    const std::string text = File("text.dat");
    std::ofstream(text) << "{\"level\": 3}";

    for (const std::string& path : {garbled, text, File("missing.dat")})
    {
        auto run = Tool({"show", path});
        EXPECT_EQ(run.code, 2) << path;
        EXPECT_EQ(run.out, "") << path;
        EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
        // Needed before the next check: with an empty text, size() - 1 wraps round to npos, which
        // is also what find returns, and the comparison would pass.
        ASSERT_FALSE(run.err.empty());
        // The first line break must be the last character, so the message is one finished line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_NE(Tool({"show", garbled}).err.find("truncated"), std::string::npos);
    EXPECT_NE(Tool({"show", text}).err.find("not an NRBF stream"), std::string::npos);
}

TEST_F(RacerSave, AWriteThatCannotFinishLeavesTheOldFile)
{
    const std::string path = File("kezc9de32XC2.dat");
    ASSERT_EQ(
        Tool({"write-player", path, "--level", "3", "--coins", "0", "--haptics", "true", "--sound", "true"})
            .code,
        0);
    const std::string before = TempDir::ReadText(path);
    // No byte may be written, the temporary file cannot be filled (nor the captured error text:
    // the limit is the process's own).
    auto run =
        Tool({"write-player", path, "--level", "4", "--coins", "0", "--haptics", "true", "--sound", "true"},
             "trap '' XFSZ; ulimit -f 0; ");
    // Past the file size limit the system sends SIGXFSZ, which would kill the tool. The trap has
    // it ignored, and the tool inherits that, so the write fails with an error instead and the
    // tool can exit with 1 by itself.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(TempDir::ReadText(path), before);
    // The shell creates stderr.txt for the redirection even though nothing can be written into it.
    EXPECT_EQ(m_dir.Names(), (std::vector<std::string>{"kezc9de32XC2.dat", "stderr.txt"}))
        << "no temporary left";
}

TEST_F(RacerSave, APipeIsRefusedWithoutWaitingOnIt)
{
    const std::string pipe = File("kezc9de32XC2.dat");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so the tool has to look at the kind of file first.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The watchdog only turns a hang into a failure.
    const auto run = Tool({"show", pipe}, "timeout 120 ");
    // timeout exits with 124 when it has to stop the command, so a hang cannot pass for the
    // refusal's 2.
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "racer-save: " + pipe + " is not a regular file\n");
}

// While a game runs on the folder its files are its own: shown, never written.
TEST_F(RacerSave, WhileAGameHoldsTheFolderTheWriteCommandsRefuseAndShowStillReads)
{
    const std::string player = File("kezc9de32XC2.dat");
    const std::string rating = File("elo.dat");
    ASSERT_EQ(
        Tool({"write-player", player, "--level", "3", "--coins", "0", "--haptics", "true", "--sound", "true"})
            .code,
        0);
    ASSERT_EQ(Tool({"write-elo", rating, "--results", "WL", "--elo", "0.5"}).code, 0);
    // Taken by the test process itself in place of a game. The two files must be written before
    // this point, because the write commands refuse afterwards.
    const auto running = Platform::FolderLock::Take(m_dir.Path());
    ASSERT_TRUE(running) << running.Error();
    const std::string playerBefore = TempDir::ReadText(player);
    const std::string ratingBefore = TempDir::ReadText(rating);
    const std::vector<std::string> writes[] = {
        {"write-player", player, "--level", "4", "--coins", "0", "--haptics", "true", "--sound", "true"},
        {"write-elo", rating, "--results", "W", "--elo", "0.7"},
    };
    for (const auto& args : writes)
    {
        const auto run = Tool(args);
        EXPECT_EQ(run.code, 1) << args[0];
        EXPECT_NE(run.err.find("another game is running"), std::string::npos) << run.err;
    }
    EXPECT_EQ(TempDir::ReadText(player), playerBefore);
    EXPECT_EQ(TempDir::ReadText(rating), ratingBefore);
    const auto shown = Tool({"show", player});
    EXPECT_EQ(shown.code, 0) << shown.err;
    // Level 3 is the value from before the lock; the refused command asked for 4.
    EXPECT_NE(shown.out.find("\"level\":3"), std::string::npos) << shown.out;
}
