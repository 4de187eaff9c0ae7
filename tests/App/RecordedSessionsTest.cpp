// Every recorded session of tests/data/sessions (sessions.tsv; scripts/record-sessions records
// them again) replays headless to the trace it was recorded with, line for line, and to the same
// saves, byte for byte; and what each was recorded to show (a lost level, a watched offer) is in it.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Reads a table of recorded sessions and makes one parameterised test of each row. Each test
// replays its session in a separate racer process with a data folder of its own, then compares the
// new trace and saves with those stored beside the recording. The table's expected outcome selects
// a further check on the trace or on the SDK's log. A plain test watches over the table itself, so
// that the kinds of session it must cover cannot drop out unnoticed.
const std::string Sessions = std::string(RACER_TESTDATA) + "/sessions";

struct RecordedSession
{
    std::string name;
    std::string where;
    std::string expect;
};

// Skips empty lines and those starting with #, splits the rest at tabs and keeps the first, second
// and fourth cells. A file that cannot be opened gives no rows.
std::vector<RecordedSession> Table()
{
    std::vector<RecordedSession> rows;
    std::ifstream table(Sessions + "/sessions.tsv");
    for (std::string line; std::getline(table, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');)
            cells.push_back(cell);
        // Shorter rows are dropped without a message. getline yields no cell after a final tab, so
        // a row whose fourth and last cell is empty counts as three and is dropped too.
        if (cells.size() >= 4)
            rows.push_back({cells[0], cells[1], cells[3]});
    }
    return rows;
}

// A file that cannot be opened gives an empty list, the same as an empty file; callers have to
// tell the two apart.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The first line where two traces part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want)
{
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i)
    {
        const std::string g = i < got.size() ? got[i] : "(end)";
        const std::string w = i < want.size() ? want[i] : "(end)";
        if (g != w)
            return "line " + std::to_string(i + 1) + ": replayed " + g + ", recorded " + w;
    }
    return {};
}

// Empty because it only ties the row type to TEST_P, where GetParam() returns the row.
class RecordedSessionsTest : public ::testing::TestWithParam<RecordedSession>
{
};
} // namespace

// Also catches a missing or empty table, for which the parameterised suite would have no session
// to run.
TEST(RecordedSessions, TheTableHasEveryKindOfSession)
{
    bool window = false, loss = false, video = false;
    for (const RecordedSession& s : Table())
    {
        window |= s.where == "window";
        loss |= s.expect == "loss";
        video |= s.expect == "video";
    }
    EXPECT_TRUE(window && loss && video) << "window " << window << ", loss " << loss << ", video " << video;
}

TEST_P(RecordedSessionsTest, ReplaysToItsTraceAndSaves)
{
    const RecordedSession& session = GetParam();
    const std::string stored = Sessions + "/" + session.name;
    TempDir dir;
    // Only named here, not created: a replay refuses a data folder that already holds files.
    const std::string data = dir.File("data");
    const std::string trace = dir.File("trace.jsonl");
    const AppTesting::Outcome run = AppTesting::Racer(
        "--headless --replay " + stored + "/session.rec --data-dir " + data + " --trace " + trace);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;

    const std::vector<std::string> replayed = Lines(trace);
    const std::vector<std::string> recorded = Lines(stored + "/trace.jsonl");
    // Without this, a stored trace that is missing or nearly empty could match an equally empty
    // replay.
    ASSERT_GT(recorded.size(), 10u);
    EXPECT_EQ(replayed, recorded) << FirstDifference(replayed, recorded);

    // The same saves (not the SDK's log nor the folder's lock): each stored one byte for byte, and
    // no other.
    std::vector<std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != "sdk-events.jsonl" && entry.path().filename() != "game.lock")
            saves.push_back(entry.path().filename().string());
    ASSERT_FALSE(saves.empty());
    for (const std::string& name : saves)
    {
        const std::string want = stored + "/saves/" + name;
        ASSERT_TRUE(std::filesystem::exists(want)) << name << " was not saved by the recorded run";
        EXPECT_EQ(TempDir::ReadText(data + "/" + name), TempDir::ReadText(want)) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(stored + "/saves"))
        EXPECT_TRUE(std::filesystem::exists(data + "/" + entry.path().filename().string()))
            << entry.path().filename() << " is not saved by the replay";

    const std::string all = TempDir::ReadText(trace);
    if (session.expect == "loss")
    {
        EXPECT_NE(all.find("\"won\":false"), std::string::npos) << all;
    }
    if (session.expect == "video")
    {
        // The SDK's log was left out of the comparison of saves, so its content is checked only
        // here.
        const std::string sdk = TempDir::ReadText(data + "/sdk-events.jsonl");
        EXPECT_NE(sdk.find("\"event\":\"RewardedVideoEnded\",\"placement\":"), std::string::npos);
        EXPECT_NE(sdk.find("\"completed\":true"), std::string::npos) << sdk;
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, RecordedSessionsTest, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<RecordedSession>& row)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. They must also stay unique after the change: a-b and a_b
                             // would clash.
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });
