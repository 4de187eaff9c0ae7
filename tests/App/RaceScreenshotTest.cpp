// The race camera at GameInit of level 2, under a virtual X display: the first scenery's sky and
// turquoise water, both runners in their team colours, the floor, and red-and-white targets ahead.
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
struct Rgb
{
    int r, g, b;
};

int Count(const unsigned char* data, int width, int x0, int y0, int x1, int y1,
          const std::function<bool(Rgb)>& test)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            const unsigned char* p = data + (size_t(y) * size_t(width) + size_t(x)) * 3;
            n += test(Rgb{p[0], p[1], p[2]}) ? 1 : 0;
        }
    return n;
}
} // namespace

TEST(RaceScreenshot, TheRaceCameraShowsBothRunnersTheTracksAndTargets)
{
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string bin = RACER_BIN_DIR;
    ASSERT_EQ(AppTesting::Run(bin + "/App/racer-save write-player " + dir.File("kezc9de32XC2.dat") +
                              " --level 2 --coins 0 --haptics false --sound false")
                  .code,
              0);
    const std::string png = dir.File("race.png");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 540x960x24\" " + bin +
                                "/App/racer --screenshot " + png + " --at 3 --data-dir " + dir.Path() +
                                " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load(png.c_str(), &width, &height, &channels, 3), stbi_image_free);
    ASSERT_TRUE(data);
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    const unsigned char* px = data.get();

    // The lagoon's pale blue sky (and white clouds) along the top, its turquoise water left of the
    // bot's track.
    const auto sky = [](Rgb c) { return c.b > 200 && c.b >= c.r && c.b >= c.g; };
    EXPECT_GT(Count(px, width, 0, 0, 540, 10, sky), 540 * 10 * 9 / 10);
    const auto water = [](Rgb c) { return c.b > c.r + 60 && c.g > c.r + 50; };
    EXPECT_GT(Count(px, width, 0, 200, 90, 300, water), 90 * 100 * 9 / 10);
    // The player's blue shirt in the lower middle, the bot's red one to its left.
    const auto blue = [](Rgb c) { return c.b > 180 && c.b > c.r + 100 && c.b > c.g + 60; };
    const auto red = [](Rgb c) { return c.r > 170 && c.r > c.g + 100 && c.r > c.b + 100; };
    EXPECT_GT(Count(px, width, 200, 400, 360, 700, blue), 2000);
    EXPECT_GT(Count(px, width, 60, 300, 200, 500, red), 500);
    // Floor: light grey below the runners (bluish behind the player), unlike the sky's blue.
    const auto floor = [](Rgb c) { return c.r > 150 && c.g > 150 && c.b > 170 && c.b - c.r < 60; };
    EXPECT_GT(Count(px, width, 0, 600, 540, 960, floor), 60000);
    // Targets ahead: red rings and white rings side by side above the horizon of the tracks.
    EXPECT_GT(Count(px, width, 300, 80, 540, 330, red), 80);
    EXPECT_GT(Count(px, width, 300, 80, 540, 330, [](Rgb c) { return c.r > 215 && c.g > 215 && c.b > 215; }),
              80);
}
