// `racer --frame-stats FILE`: one JSON line per frame, in the window (under a virtual X display)
// and headless, where nothing is drawn.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// Runs the built racer as a separate process with a fresh temporary directory, then judges it by
// its exit code and the stats file it leaves. ReadLines parses that file once the process has
// ended, ExpectOneLinePerFrame checks what both modes share, and each test then checks the draw
// counts, which differ between window and headless.
std::vector<nlohmann::json> ReadLines(const std::string& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    // A line that does not parse stays in the list as a discarded value instead of throwing, so
    // later lines keep their index.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

// Every line has the fields, one per frame in order, with a positive work time.
void ExpectOneLinePerFrame(const std::vector<nlohmann::json>& lines, long frames)
{
    // A fatal failure leaves only this helper; the calling test goes on to its own loop.
    ASSERT_EQ(static_cast<long>(lines.size()), frames);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const nlohmann::json& l = lines[i];
        ASSERT_FALSE(l.is_discarded()) << "line " << i;
        // Frames count from 1: of 30 lines, index 0 holds frame 1 and index 29 frame 30.
        EXPECT_EQ(l.value("frame", -1L), static_cast<long>(i) + 1);
        EXPECT_FALSE(l.value("state", std::string()).empty()) << "line " << i;
        EXPECT_GT(l.value("work_ms", -1.0), 0.0) << "line " << i;
        for (const char* key : {"draws", "triangles", "uiRebuilds"})
            EXPECT_TRUE(l.contains(key) && l[key].is_number_unsigned()) << key << " line " << i;
    }
}
} // namespace

TEST(FrameStatsTest, TheWindowWritesOneLinePerFrameWithWhatItDrew)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    const std::string stats = dir.File("frames.jsonl");
    // The -a option picks a free display number, so parallel runs do not collide.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" + dir.Path() +
                                " xvfb-run -a -s \"-screen 0 540x960x24\" " + RACER_BIN_DIR +
                                "/App/racer --frames 30 --frame-stats " + stats + " --data-dir " +
                                dir.Path() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<nlohmann::json> lines = ReadLines(stats);
    ExpectOneLinePerFrame(lines, 30);
    // Every frame shows at least the loading screen's quads.
    for (const nlohmann::json& l : lines)
    {
        EXPECT_GE(l.value("draws", 0), 1);
        // A quad is two triangles, so 3 draws need at least 6.
        EXPECT_GE(l.value("triangles", 0), 2 * l.value("draws", 0));
    }
}

TEST(FrameStatsTest, HeadlessNothingIsDrawn)
{
    const TempDir dir;
    const std::string stats = dir.File("frames.jsonl");
    const AppTesting::Outcome run =
        AppTesting::Racer("--headless --frames 20 --frame-stats " + stats + " --data-dir " + dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<nlohmann::json> lines = ReadLines(stats);
    ExpectOneLinePerFrame(lines, 20);
    // The -1 default makes a missing count fail rather than pass as zero.
    for (const nlohmann::json& l : lines)
        EXPECT_EQ(l.value("draws", -1), 0);
}

TEST(FrameStatsTest, AFileThatCannotBeWrittenStopsTheStart)
{
    const TempDir dir;
    // Nothing here creates the "missing" directory, so the stats file cannot be opened.
    const AppTesting::Outcome run =
        AppTesting::Racer("--headless --frames 2 --frame-stats " + dir.File("missing/frames.jsonl") +
                          " --data-dir " + dir.Path());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
}
