// The HUD in the window under a virtual X display, on level 2: the coin counter's panel on the
// menu (9:16) and not during the race, and the bot's red pointer during the race (9:21).
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{
struct Shot
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};

    // Pixels of the rectangle (y from the top) within `within` of the colour, per channel.
    int Count(int x0, int y0, int x1, int y1, int r, int g, int b, int within = 8) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
                n += std::abs(p[0] - r) <= within && std::abs(p[1] - g) <= within &&
                     std::abs(p[2] - b) <= within;
            }
        return n;
    }
};

// The racer on level 2 at `seconds` of game time, the finger playing when `autoplay`.
Shot Take(const TempDir& dir, const std::string& name, const std::string& window, bool autoplay,
          double seconds)
{
    const std::string bin = RACER_BIN_DIR;
    const std::string save = dir.File("kezc9de32XC2.dat");
    EXPECT_EQ(AppTesting::Run(bin + "/App/racer-save write-player " + save +
                              " --level 2 --coins 0 --haptics false --sound false")
                  .code,
              0);
    const std::string png = dir.File(name);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 540x1260x24\" " +
                                bin + "/App/racer --window " + window + (autoplay ? " --autoplay" : "") +
                                " --screenshot " + png + " --at " + std::to_string(seconds) + " --data-dir " +
                                dir.Path() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Shot shot;
    int channels = 0;
    shot.data.reset(stbi_load(png.c_str(), &shot.width, &shot.height, &channels, 3));
    return shot;
}
} // namespace

TEST(HudScreenshot, TheCounterShowsOnTheMenuAndThePointerMarksTheBotDuringTheRace)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    // The counter's gold coin in the top-right corner.
    const Shot menu = Take(dir, "menu.png", "540x960", false, 2.0);
    ASSERT_TRUE(menu.data);
    ASSERT_EQ(menu.height, 960);
    EXPECT_GT(menu.Count(360, 0, 540, 80, 255, 204, 41), 400);

    const Shot race = Take(dir, "race.png", "540x1260", true, 3.0);
    ASSERT_TRUE(race.data);
    ASSERT_EQ(race.height, 1260);
    EXPECT_LT(race.Count(360, 0, 540, 80, 255, 204, 41), 20);
    // The pointer's flat red, below the top bar (whose opponent marker has the same red).
    EXPECT_GT(race.Count(0, 200, 540, 1260, 230, 66, 66), 800);
}
