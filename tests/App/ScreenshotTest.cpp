// Runs the racer under a virtual X display, takes a screenshot of the showcase and checks pixels.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/Screen.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>
#include <memory>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

using namespace Platform;

namespace
{
struct Png
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    Vector3 At(int x, int y) const // 0..255, y from the top
    {
        const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
        return Vector3(p[0], p[1], p[2]);
    }
};

Vector3 Bytes(const float (&c)[3])
{
    return Vector3(c[0], c[1], c[2]) * 255.f;
}

// The system GL driver and D-Bus keep a few allocations to the end of the process; a sanitizer
// build must not fail the run for them (the engine's own code is leak-checked by the unit suites).
// XDG_DATA_HOME keeps the racer's files in the test's folder, away from the user's own.
const char* const ChildEnv = "ASAN_OPTIONS=detect_leaks=0 ";

int CountNear(const Png& png, int x0, int y0, int x1, int y1, const Vector3& colour, float within)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += glm::distance(png.At(x, y), colour) < within;
    return n;
}
} // namespace

TEST(ScreenshotTest, ShowcaseShowsSkyFloorPanelAndText)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    const std::string path = dir.File("racer-showcase.png");
    const std::string command = std::string(ChildEnv) + "XDG_DATA_HOME=" + dir.Path() +
                                " xvfb-run -a -s \"-screen 0 540x960x24\" " + RACER_BIN_DIR +
                                "/App/racer --showcase --screenshot " + path + " --at 1 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    Png png;
    int channels = 0;
    png.data.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 3));
    ASSERT_TRUE(png.data) << "cannot read " << path;
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);

    // Sky at the top.
    EXPECT_LT(glm::distance(png.At(20, 4), Bytes(Showcase::Palette::Sky)), 4.f);
    // The UI panel near its bottom-left corner and the button, at their canvas places.
    EXPECT_LT(glm::distance(png.At(30, 930), Bytes(Showcase::Palette::Panel)), 4.f);
    EXPECT_LT(glm::distance(png.At(280, 806), Bytes(Showcase::Palette::Button)), 6.f);
    // White label text on the button and the white 3D title in the sky.
    EXPECT_GT(CountNear(png, 270, 800, 490, 900, Vector3(255.f), 60.f), 300);
    EXPECT_GT(CountNear(png, 0, 20, 420, 160, Vector3(255.f), 60.f), 500);

    // The floor beside the player's feet: where the camera projects it, lit as the
    // shader lights an upward face (the part behind "_PlayerZ" tinted by the passed colour).
    Screen::SetSize(540, 960);
    GameContent::Register();
    World world;
    (*Scenes::Find("showcase"))(world);
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Vector3 s = camera->WorldToScreenPoint(Vector3(0.7f, 0.f, -1.f));
    const int px = static_cast<int>(std::lround(s.x)), py = 960 - static_cast<int>(std::lround(s.y));
    ASSERT_TRUE(px > 0 && px < 540 && py > 0 && py < 960);
    const Light* light = world.FindObjectOfType<Light>();
    ASSERT_NE(light, nullptr);
    const float diffuse = std::max(0.f, glm::dot(Vector3(0, 1, 0), -light->GetTransform().Forward()));
    const Color ambient = RenderSettings::AmbientLight();
    const Vector3 passed(0.8f, 0.84f, 1.f);
    const Vector3 lightColour =
        Vector3(light->GetColor().r, light->GetColor().g, light->GetColor().b) * light->Intensity();
    const Vector3 expected = glm::min(Bytes(Showcase::Palette::Floor) * passed *
                                          (Vector3(ambient.r, ambient.g, ambient.b) + lightColour * diffuse),
                                      Vector3(255.f));
    EXPECT_LT(glm::distance(png.At(px, py), expected), 8.f)
        << "at " << px << "," << py << " got " << png.At(px, py).x << "," << png.At(px, py).y << ","
        << png.At(px, py).z;
    EXPECT_GT(glm::distance(png.At(px, py), Bytes(Showcase::Palette::Sky)), 30.f);
}

TEST(ScreenshotTest, SandboxShowsOneTemplateAndListsNames)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const std::string list = std::string(RACER_BIN_DIR) + "/App/racer --sandbox list";
    const AppTesting::Outcome listed = AppTesting::Run(list);
    EXPECT_EQ(listed.code, 0);
    EXPECT_NE(listed.output.find("ShowcaseObstacle\n"), std::string::npos);

    const TempDir dir;
    const std::string path = dir.File("racer-sandbox.png");
    const std::string command =
        std::string(ChildEnv) + "XDG_DATA_HOME=" + dir.Path() + " xvfb-run -a -s \"-screen 0 540x960x24\" " +
        RACER_BIN_DIR + "/App/racer --sandbox ShowcaseObstacle --screenshot " + path + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Png png;
    int channels = 0;
    png.data.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 3));
    ASSERT_TRUE(png.data);
    // The red wall fills part of the middle of the picture; the corners are sky.
    int red = 0;
    for (int y = 0; y < png.height; y += 2)
        for (int x = 0; x < png.width; x += 2)
        {
            const Vector3 c = png.At(x, y);
            red += c.x > 150.f && c.y < 90.f && c.z < 100.f;
        }
    EXPECT_GT(red, 2000);
    EXPECT_LT(glm::distance(png.At(5, 5), Bytes(Showcase::Palette::Sky)), 4.f);
}

TEST(ScreenshotTest, AnAimInProgressShowsTheDotsAndTheGhostBallOnTheTarget)
{
    if (!AppTesting::Installed("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed";
    const TempDir dir;
    const std::string path = dir.File("racer-aim.png");
    const std::string command = std::string(ChildEnv) + "XDG_DATA_HOME=" + dir.Path() +
                                " xvfb-run -a -s \"-screen 0 540x960x24\" " + RACER_BIN_DIR +
                                "/App/racer --sandbox AimStage/InProgress --screenshot " + path +
                                " --at 1.5 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Png png;
    int channels = 0;
    png.data.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 3));
    ASSERT_TRUE(png.data);
    // Above the runner's head: the white dots against the sky between the hand and the target
    // (which stands up-left, its rings left of x = 215), and the pale yellow ghost ball over the
    // target's rings.
    int dots = 0, ghost = 0;
    for (int y = 0; y < png.height / 3; ++y)
        for (int x = 0; x < png.width; ++x)
        {
            const Vector3 c = png.At(x, y);
            dots += x >= 215 && c.x > 235.f && c.y > 240.f && c.z > 240.f;
            ghost += c.x > 230.f && c.y > 140.f && c.z < c.y - 40.f;
        }
    EXPECT_GT(dots, 300);
    EXPECT_GT(ghost, 30);
}
