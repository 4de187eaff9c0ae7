// The bonus-stretch sandbox is seen as the game shows the stretch: from the race camera's pose
// behind the runner, with the whole first wall in the picture, the runner below it and the walls'
// multiplier labels beside it.
#include "Assets/Content/BonusStretchStage.h"
#include "Assets/Content/Showcase.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Wall.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/TextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The bonus stretch alone in its sandbox at 540x960, two frames in; returns its camera.
const Platform::Camera* OpenBonusSandbox(GameTestWorld& game)
{
    Platform::Screen::SetSize(540, 960);
    Showcase::SetSandboxTemplate(BonusStretchStage::Name);
    game.world->LoadScene("sandbox");
    game.Frames(2);
    return Platform::Camera::Main();
}
} // namespace

TEST(BonusStretchStage, TheSandboxCameraStandsBehindTheRunnerWithTheFirstWallInView)
{
    GameTestWorld game;
    const Platform::Camera* camera = OpenBonusSandbox(game);
    ASSERT_NE(camera, nullptr);
    const Platform::Vector3 at = camera->GetTransform().Position();
    EXPECT_NEAR(at.y, 2.5f, 1e-3f);
    EXPECT_NEAR(at.z, -8.f, 1e-3f);

    const std::vector<Wall*> walls = game.world->FindObjectsOfType<Wall>();
    ASSERT_FALSE(walls.empty());
    const Wall* first =
        *std::min_element(walls.begin(), walls.end(),
                          [](const Wall* a, const Wall* b)
                          { return a->GetTransform().Position().z < b->GetTransform().Position().z; });
    ASSERT_NE(first->wallCollider.Get(), nullptr);
    const Platform::Bounds bounds = first->wallCollider.Get()->Bounds();
    EXPECT_GT(bounds.Min().z, at.z + 10.f) << "the camera is well before the first wall";
    for (const float x : {bounds.Min().x, bounds.Max().x})
        for (const float y : {bounds.Min().y, bounds.Max().y})
        {
            const Platform::Vector3 screen =
                camera->WorldToScreenPoint(Platform::Vector3(x, y, bounds.Min().z));
            EXPECT_GT(screen.z, 0.f);
            EXPECT_GE(screen.x, 0.f) << x << ", " << y;
            EXPECT_LE(screen.x, 540.f) << x << ", " << y;
            EXPECT_GE(screen.y, 0.f) << x << ", " << y;
            EXPECT_LE(screen.y, 960.f) << x << ", " << y;
        }
    // The runner stands in the lower half of the picture.
    const Platform::Vector3 feet = camera->WorldToScreenPoint(Platform::Vector3(0.f));
    EXPECT_LT(feet.y, 480.f);
    EXPECT_GT(feet.y, 0.f);
}

TEST(BonusStretchStage, TheMultiplierLabelsShowBesideTheRunnerNotBehindIt)
{
    GameTestWorld game;
    const Platform::Camera* camera = OpenBonusSandbox(game);
    ASSERT_NE(camera, nullptr);
    // The runner, seen from behind: a box half a unit wide, feet to the top of the head.
    Platform::Vector2 low{1e9f}, high{-1e9f};
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {0.f, 1.9f})
        {
            const Platform::Vector3 p = camera->WorldToScreenPoint(Platform::Vector3(x, y, 0.f));
            low = glm::min(low, Platform::Vector2(p));
            high = glm::max(high, Platform::Vector2(p));
        }
    const std::vector<Platform::TextMesh*> labels = game.world->FindObjectsOfType<Platform::TextMesh>();
    ASSERT_FALSE(labels.empty());
    for (const Platform::TextMesh* label : labels)
    {
        // The label's foot and a point up its two lines.
        for (const float up : {0.f, 0.6f})
        {
            const Platform::Vector3 p = camera->WorldToScreenPoint(label->GetTransform().Position() +
                                                                   Platform::Vector3(0.f, up, 0.f));
            EXPECT_GT(p.z, 0.f);
            EXPECT_TRUE(p.x >= 0.f && p.x <= 540.f && p.y >= 0.f && p.y <= 960.f) << label->Text();
            const bool behindRunner = p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y;
            EXPECT_FALSE(behindRunner) << label->Text() << " at " << p.x << ", " << p.y;
        }
    }
}
