// A session recorded in the window (real clock, real mouse through XTest) replays headless to the
// same trace and the same files: the clicks that start the race and the drag that throws are
// recorded where they enter the engine, like the finger's touches.
#include "Platform/Host/SessionFile.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Clicks the menu until the race starts (bounded), drags up from the runner, then closes the
// window with SIGTERM, which SDL turns into a close.
const std::string Script = R"(set -u
racer=$1; dir=$2
"$racer" --record "$dir/window.rec" --trace "$dir/window.jsonl" --data-dir "$dir/data" --seed 11 > "$dir/log" 2>&1 &
pid=$!
run() {
  wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Racer$' | head -n 1)
  [ -n "$wid" ] || { echo "no window" >> "$dir/steps"; return 1; }
  for i in $(seq 1 120); do
    grep -q GameMode "$dir/window.jsonl" 2> /dev/null && break
    xdotool mousemove --window "$wid" --sync 270 600 click 1 || return 1
    sleep 0.5
  done
  grep -q GameMode "$dir/window.jsonl" || { echo "the race did not start" >> "$dir/steps"; return 1; }
  xdotool mousemove --window "$wid" --sync 270 800 mousedown 1 || return 1
  sleep 0.3
  xdotool mousemove --window "$wid" --sync 280 600 || return 1
  sleep 0.3
  xdotool mousemove --window "$wid" --sync 290 400 mouseup 1 || return 1
  sleep 1
}
rc="$dir/rc"
)" + std::string(AppTesting::CloseRacerScript);

std::string Files(const std::string& directory)
{
    std::ostringstream all;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        all << entry.path().filename().string() << ":" << TempDir::ReadText(entry.path().string()) << "\n";
    return all.str();
}
} // namespace

TEST(WindowRecordingTest, AWindowSessionWithTheMouseReplaysHeadlessToTheSameTraceAndFiles)
{
    if (!AppTesting::Installed("xvfb-run") || !AppTesting::Installed("xdotool"))
        GTEST_SKIP() << "xvfb-run and xdotool are needed (scripts/setup installs them)";
    const TempDir dir;
    const std::string script = dir.File("record.sh");
    std::ofstream(script) << Script;
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 600 xvfb-run -a -s "
        "\"-screen 0 540x960x24\" bash " +
        script + " " + RACER_BIN_DIR + "/App/racer " + dir.Path() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << TempDir::ReadText(dir.File("steps")) << TempDir::ReadText(dir.File("log"));
    EXPECT_EQ(TempDir::ReadText(dir.File("rc")), "0\n");

    // The mouse's presses are in the recording.
    const std::string bytes = TempDir::ReadText(dir.File("window.rec"));
    const auto session = Platform::SessionFile::Decode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(session) << session.Error();
    int presses = 0;
    for (const Platform::SessionFrame& frame : session.Value().frames)
        for (const Platform::PointerEvent& event : frame.events)
            presses += event.pointerId == 0 && event.phase == Platform::PointerPhase::Down;
    EXPECT_GE(presses, 2) << "a click on the menu and the drag's press";

    const AppTesting::Outcome replay =
        AppTesting::Racer("--headless --replay " + dir.File("window.rec") + " --data-dir " +
                          dir.File("replayed") + " --trace " + dir.File("replayed.jsonl"));
    ASSERT_EQ(replay.code, 0) << replay.output;
    const std::string trace = TempDir::ReadText(dir.File("window.jsonl"));
    EXPECT_NE(trace.find("GameMode"), std::string::npos);
    EXPECT_EQ(TempDir::ReadText(dir.File("replayed.jsonl")), trace);
    EXPECT_EQ(Files(dir.File("replayed")), Files(dir.File("data")));
}
