// The settings pop-up and a toast as the window draws them (sandbox entries, virtual X display):
// the card with its rows, the blue consent and orange close buttons over the dimmed game, and
// the dark toast box with its white text near the top of the screen.
#include "Assets/Content/SettingsContent.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
struct Rgb
{
    int r, g, b;
};

class Shot
{
public:
    /// The sandbox entry drawn at `seconds`; empty when the run or the file fails.
    static Shot Take(const TempDir& dir, const std::string& sandbox, const char* seconds)
    {
        const std::string path = dir.File(sandbox + ".png");
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s \"-screen 0 540x960x24\" " +
                                    std::string(RACER_BIN_DIR) + "/App/racer --sandbox " + sandbox +
                                    " --screenshot " + path + " --at " + seconds + " --data-dir " +
                                    dir.Path() + " > /dev/null 2>&1";
        Shot shot;
        if (std::system(command.c_str()) != 0)
            return shot;
        int channels = 0;
        shot.m_data.reset(stbi_load(path.c_str(), &shot.m_width, &shot.m_height, &channels, 3));
        return shot;
    }

    bool Valid() const { return m_data && m_width == 540 && m_height == 960; }
    /// Pixels of the box (y from the top) within `within` of the colour on every channel.
    int Count(int x0, int y0, int x1, int y1, Rgb colour, int within) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const unsigned char* p = m_data.get() + (static_cast<size_t>(y) * m_width + x) * 3;
                n += std::abs(p[0] - colour.r) <= within && std::abs(p[1] - colour.g) <= within &&
                     std::abs(p[2] - colour.b) <= within;
            }
        return n;
    }

private:
    std::unique_ptr<unsigned char, void (*)(void*)> m_data{nullptr, stbi_image_free};
    int m_width = 0, m_height = 0;
};
} // namespace

TEST(ScreenshotTest, TheSettingsPopUpShowsItsRowsOverTheDimmedGame)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    const Shot shot = Shot::Take(dir, GameContent::SettingsContent::PopUpSandbox, "0.8");
    ASSERT_TRUE(shot.Valid());
    // The card (590 of the 1920 reference units high, in the middle) is near white at its title.
    EXPECT_GT(shot.Count(60, 305, 480, 350, Rgb{250, 250, 255}, 8), 9000);
    // The consent and close rows, each a full-width button, one under the other.
    EXPECT_GT(shot.Count(70, 482, 470, 528, Rgb{64, 140, 242}, 20), 14000);
    EXPECT_GT(shot.Count(70, 542, 470, 588, Rgb{245, 140, 46}, 20), 14000);
    // The switches' grey tracks (both off at a first start) on the right of the first two rows.
    EXPECT_GT(shot.Count(370, 365, 450, 465, Rgb{178, 184, 199}, 12), 1500);
    // Nothing of the card outside it: the dimmed game below shows no white.
    EXPECT_EQ(shot.Count(0, 620, 540, 960, Rgb{250, 250, 255}, 8), 0);
}

TEST(ScreenshotTest, AToastShowsItsDarkBoxAndWhiteTextNearTheTop)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    const Shot shot = Shot::Take(dir, GameContent::SettingsContent::ToastSandbox, "0.4");
    ASSERT_TRUE(shot.Valid());
    // The box spans 0.2 to 0.8 of the width and 0.15 to 0.25 of the height from the top.
    EXPECT_GT(shot.Count(112, 148, 428, 236, Rgb{34, 44, 72}, 16), 20000);
    EXPECT_GT(shot.Count(150, 170, 390, 215, Rgb{255, 255, 255}, 40), 300);
    EXPECT_EQ(shot.Count(0, 300, 540, 960, Rgb{34, 44, 72}, 16), 0);
}
