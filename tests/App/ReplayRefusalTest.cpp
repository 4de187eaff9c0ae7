// racer --replay refuses what it cannot play as recorded, with a clear message and exit code 2,
// before it touches anything: no data folder made or written, no trace begun.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include "Platform/Host/SessionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Gives racer replay commands it must turn down and checks the exit code, a piece of the message
// and what is in the folder afterwards. One test derives spoiled variants from a single stored
// recording; the other leaves that recording whole and varies the flags and the data folder.
const std::string Stored = std::string(RACER_TESTDATA) + "/sessions/default/session.rec";

// Together with Text it converts between the test's strings and the codec's bytes; nothing is lost
// either way, bytes above 127 included.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::string Text(const std::vector<uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}
} // namespace

TEST(ReplayRefusal, ARecordingOfAnotherVersionTruncatedOrGarbledStopsTheReplayTouchingNothing)
{
    const std::string good = TempDir::ReadText(Stored);
    // The cuts and the flipped bit below need a recording of some length; for one under 7 bytes,
    // size() - 7 would wrap round.
    ASSERT_GT(good.size(), 100u);
    Platform::Result<Platform::Session> session = Platform::SessionFile::Decode(Bytes(good));
    ASSERT_TRUE(session) << session.Error();
    // Encoded again as a whole recording further down, so the version is the only thing left to
    // object to.
    session.Value().gameVersion = "0.0.1-old";
    std::string flipped = good;
    // One bit changes in the middle while the length stays the same, so the message must be about
    // garbled content, not a truncated file.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x01);

    struct Case
    {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The two cuts must be told apart: 7 bytes missing at the end is a truncated recording, while
    // the first 11 bytes alone are not recognised as a recording at all.
    const Case cases[] = {
        {"another version", Text(Platform::SessionFile::Encode(session.Value())),
         "recorded by racer 0.0.1-old"},
        {"truncated", good.substr(0, good.size() - 7), "truncated"},
        {"cut in its header", good.substr(0, 11), "not a racer recording"},
        {"garbled", flipped, "garbled"},
        {"not a recording", "{\"t\":0.00,\"event\":\"seed\",\"value\":1}\n", "not a racer recording"},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        const std::string recording = dir.File("bug.rec");
        TempDir::WriteText(recording, c.bytes);
        const AppTesting::Outcome run =
            AppTesting::Racer("--headless --replay " + recording + " --data-dir " + dir.File("data") +
                              " --trace " + dir.File("trace.jsonl"));
        EXPECT_EQ(run.code, 2) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
        // The folder is new for each case, so any name besides the recording, be it data or
        // trace.jsonl, was made by the refused run.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"bug.rec"}) << c.what;
    }
}

TEST(ReplayRefusal, AReplayTakesNoPlayFlagsAndNeedsAnEmptyDataFolder)
{
    TempDir dir;
    const std::string used = dir.File("used");
    std::filesystem::create_directories(used);
    // Not a real save; the text only shows at the end whether the file was touched.
    TempDir::WriteText(used + "/elo.dat", "kept");
    const std::string replay = "--headless --replay " + Stored;
    // Each row that adds a flag names a data folder that does not exist yet, so the flag is the
    // only reason to refuse and a folder made too early would show.
    const struct
    {
        std::string args;
        const char* message;
    } cases[] = {
        {replay + " --data-dir " + used, "holds files"},
        {replay, "needs --data-dir"},
        {replay + " --data-dir " + dir.File("a") + " --autoplay", "drop --autoplay"},
        {replay + " --data-dir " + dir.File("b") + " --seed 4", "drop --seed"},
        {replay + " --data-dir " + dir.File("c") + " --cohort Curves", "recorded --cohort"},
        {replay + " --data-dir " + dir.File("d") + " --record " + dir.File("again.rec"),
         "do not go together"},
        {replay + " --data-dir " + dir.File("e") + " --replay-speed 0", "bad value for --replay-speed"},
    };
    for (const auto& c : cases)
    {
        const AppTesting::Outcome run = AppTesting::Racer(c.args);
        EXPECT_EQ(run.code, 2) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    }
    // One look after the loop covers all the rows: none of the folders a to e nor again.rec may
    // have appeared.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"used"});
    EXPECT_EQ(TempDir::ReadText(used + "/elo.dat"), "kept");
}
