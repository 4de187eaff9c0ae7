// Real mouse events (XTest, through xdotool) reach the running racer's showcase: a click on the
// "Tap me" button counts, a drag across the scene turns the glass, and the click's sound reaches
// the audio device the window opened (SDL's "disk" driver, which plays to a file).
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
size_t Count(const std::string& text, const std::string& fragment)
{
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// Starts the racer, waits (bounded) for each step's log line before the next, then stops it with
// SIGTERM, which SDL turns into a window close. Every wait polls; none relies on a fixed delay.
const std::string Script = R"(set -u
log=$1; racer=$2; bx=$3; by=$4; x0=$5; y0=$6; x1=$7
"$racer" --showcase > "$log" 2>&1 &
pid=$!
wait_for() {
  local end=$((SECONDS + $2))
  until grep -q "$1" "$log"; do
    if [ $SECONDS -ge $end ] || ! kill -0 $pid 2> /dev/null; then echo "step: no '$1'" >> "$log.steps"; return 1; fi
    sleep 0.1
  done
}
step() { "$@" || { echo "step: failed: $*" >> "$log.steps"; return 1; }; }
run() {
  wait_for 'Showcase: ready' 120 || return 1
  wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Racer$' | head -n 1)
  [ -n "$wid" ] || { echo "step: no window" >> "$log.steps"; return 1; }
  step xdotool mousemove --window "$wid" --sync "$bx" "$by" click 1 || return 1
  wait_for 'Showcase: clicks 1' 60 || return 1
  xm=$(( (x0 + x1) / 2 ))
  # The press must be seen alone first: moves queued in its frame would move where it began.
  step xdotool mousemove --window "$wid" --sync "$x0" "$y0" mousedown 1 || return 1
  wait_for 'Showcase: drag began' 60 || return 1
  step xdotool mousemove --window "$wid" --sync "$xm" "$y0" mousemove --window "$wid" --sync "$x1" "$y0" \
    mouseup 1 || return 1
  wait_for 'Showcase: dragged' 60 || return 1
}
rc="$log.rc"
)" + std::string(AppTesting::CloseRacerScript);

struct Layout
{
    Vector2 button; // window pixels, from the top-left
    Vector2 dragFrom;
    float dragLength;
};

// Where the button is, from the showcase's own layout at the window's size; and a stretch of sky
// that no UI element covers, for the drag.
Layout ShowcaseLayout()
{
    GameContent::Register();
    Screen::SetSize(540, 960);
    World world;
    EventSystem& events = world.AddSystem<EventSystem>();
    (*Scenes::Find("showcase"))(world);
    Layout layout{};
    GameObject* button = world.Find("Button");
    EXPECT_NE(button, nullptr);
    if (!button)
        return layout;
    const UiRect rect = button->GetComponent<RectTransform>()->ScreenRect();
    layout.button = Vector2(rect.Center().x, 960.f - rect.Center().y);
    EXPECT_TRUE(events.IsPositionOverUI(rect.Center()));
    layout.dragFrom = Vector2(100.f, 300.f);
    layout.dragLength = 300.f;
    for (float x = layout.dragFrom.x; x <= layout.dragFrom.x + layout.dragLength; x += 10.f)
        EXPECT_FALSE(events.IsPositionOverUI(Vector2(x, 960.f - layout.dragFrom.y)))
            << "the drag must stay off the UI";
    return layout;
}

// The loudest sample of a raw float or 16-bit file (the device's format is not known outside).
float Loudest(const std::string& raw, bool isFloat)
{
    float peak = 0.f;
    if (isFloat)
        for (size_t at = 0; at + 4 <= raw.size(); at += 4)
        {
            float v;
            std::memcpy(&v, raw.data() + at, 4);
            if (std::isfinite(v))
                peak = std::max(peak, std::abs(v));
        }
    return peak;
}
} // namespace

TEST(PointerInjectionTest, MouseClickReachesTheButtonAndDragReachesTheScene)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    if (!AppTesting::Installed("xdotool"))
        GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    const Layout layout = ShowcaseLayout();
    ASSERT_FALSE(HasFailure());

    const TempDir dir;
    const std::string script = dir.File("racer-pointer.sh"), log = dir.File("racer-pointer.log"),
                      audio = dir.File("racer-pointer-audio.raw");
    std::ofstream(script) << Script;

    std::ostringstream command; // XDG_DATA_HOME: the racer's files stay in the test's folder
    command << "ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" << dir.Path()
            << " SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" << audio
            << " timeout 600 xvfb-run -a -s \"-screen 0 540x960x24\" bash " << script << " " << log << " "
            << RACER_BIN_DIR << "/App/racer " << std::lround(layout.button.x) << " "
            << std::lround(layout.button.y) << " " << std::lround(layout.dragFrom.x) << " "
            << std::lround(layout.dragFrom.y) << " " << std::lround(layout.dragFrom.x + layout.dragLength)
            << " > /dev/null 2>&1";
    const int status = std::system(command.str().c_str());
    const std::string output = TempDir::ReadText(log);
    ASSERT_EQ(status, 0) << TempDir::ReadText(log + ".steps") << "\nracer's log:\n" << output;
    EXPECT_EQ(TempDir::ReadText(log + ".rc"), "0\n") << "the racer closes cleanly on SIGTERM";

    // One click, counted once; the drag does not click and the click does not drag.
    EXPECT_EQ(Count(output, "Showcase: clicks "), 1u) << output;
    EXPECT_EQ(Count(output, "Showcase: dragged "), 1u) << output;
    const size_t at = output.find("Showcase: dragged ");
    int dx = 0, dy = 0;
    ASSERT_EQ(std::sscanf(output.c_str() + at, "Showcase: dragged %d %d", &dx, &dy), 2) << output;
    EXPECT_NEAR(dx, layout.dragLength, 1.0);
    EXPECT_NEAR(dy, 0, 1.0);

    // The click's coin sound went to the audio device that the window opened.
    const std::string raw = TempDir::ReadText(audio);
    EXPECT_GT(raw.size(), 44100u) << "the audio device did not run";
    EXPECT_GT(Loudest(raw, true), 0.3f) << "the click's sound did not reach the device";
}
