/*
 * Checks the race camera's offset and angles from the start of a game through the finish, along
 * with the field of view and two small components that turn markers. CameraScene adds a camera to
 * a race scene, and its tests drive the game through frames, Launch and the finish line event.
 * Expected positions are the runner's position plus an offset, so a moved runner shows whether the
 * camera follows. The glide tests depend on the one-second transition time set in the scene.
 */
#include "Assets/scripts/Presentation/CameraBehaviour.h"
#include "Assets/Race/RaceTestScene.h"
#include "Assets/scripts/Presentation/CameraSetting.h"
#include "Assets/scripts/Presentation/CompensateRotation.h"
#include "Assets/scripts/Presentation/LookAtCamera.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include <string>

namespace
{
using Platform::Vector3;

// Compares each component on its own. Checks on Euler angles pass a wider tolerance of 0.01.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraScene : RaceTestScene
{
    // Level 2 is the default because winning it leads to the finish mode, while a win on level 1
    // ends the race at once.
    explicit CameraScene(int level = 2) : RaceTestScene(level)
    {
        world->BeginConstruction();
        Platform::GameObject& object = Platform::GameObject::Create("Camera");
        object.AddComponent<Platform::Camera>();
        camera = &object.AddComponent<CameraBehaviour>();
        camera->m_transitionTime = std::make_shared<GlobalFloat>();
        // One second, so run times in the tests read directly as parts of the glide.
        camera->m_transitionTime->Value = 1.f;
        world->EndConstruction();
    }
    Platform::Transform& View() { return camera->GetTransform(); }
    /// Races level 2 and wins it: the finish mode starts.
    void WinIntoFinishMode()
    {
        // The game needs a frame to initialise before it can be launched.
        Frame();
        Launch();
        crossLine->EventGeneral.Invoke(true);
    }
    CameraBehaviour* camera = nullptr;
};
} // namespace

TEST(CameraSetting, FieldOfViewWidensOnScreensTallerThanSixteenByNine)
{
    struct Case
    {
        float ratio, degrees;
    };
    // 55 degrees hold up to 1.78, then the angle grows evenly: 2.2 lies halfway between 1.78 and
    // 2.62, and 66 halfway between 55 and 77.
    const Case cases[] = {{1.f, 55.f}, {1.5f, 55.f}, {1.78f, 55.f}, {2.2f, 66.f}, {2.62f, 77.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(CameraSetting::FieldOfViewFor(c.ratio), c.degrees, 1e-3f) << c.ratio;

    GameTestWorld game;
    // Set before CameraSetting is added, since the field of view is read straight afterwards
    // without a frame.
    Platform::Screen::SetSize(540, 1188); // 2.2
    Platform::GameObject& object = Platform::GameObject::Create("Camera");
    auto& camera = object.AddComponent<Platform::Camera>();
    object.AddComponent<CameraSetting>();
    EXPECT_NEAR(camera.FieldOfView(), 66.f, 1e-3f);
    // The screen size is static and outlives this test's world, so it is put back to 960 / 540 =
    // 1.78 for the tests that follow.
    Platform::Screen::SetSize(540, 960);
}

TEST(CameraBehaviour, GameInitPutsTheCameraAtTheRaceOffsetAndAngles)
{
    CameraScene scene;
    scene.Frame(); // the master's GameInit; the runner stands on its start
    scene.Frame();
    const Vector3 runner = scene.player->GetTransform().Position();
    ExpectNear(scene.View().Position(), runner + Vector3(1.1f, 3.7f, -6.25f));
    // Angles are read back between 0 and 360, so a yaw of -10.75 comes out as 349.25.
    ExpectNear(scene.View().EulerAngles(), Vector3(19.1f, 360.f - 10.75f, 0.f), 1e-2f);
    // It follows the runner every physics step, the rotation untouched.
    scene.player->GetTransform().SetPosition(Vector3(0.f, 0.f, 30.f));
    scene.Frames(3);
    // The runner's z of 30 less 6.25 gives 23.75.
    ExpectNear(scene.View().Position(), Vector3(1.1f, 3.7f, 23.75f));
}

TEST(CameraBehaviour, FinishModeGlidesToTheFinalOffsetWhileFollowing)
{
    CameraScene scene;
    scene.WinIntoFinishMode();
    ASSERT_EQ(scene.master->GameState(), GameState::FinishMode);
    scene.Run(0.5);
    scene.player->GetTransform().SetPosition(Vector3(0.f, 0.f, 50.f));
    scene.Frames(2);
    // Taking the runner's position away leaves the offset alone, which must lie between the race
    // and final values even though the runner has just jumped.
    const Vector3 halfway = scene.View().Position() - Vector3(0.f, 0.f, 50.f);
    EXPECT_GT(halfway.y, 2.5f);
    EXPECT_LT(halfway.y, 3.7f);
    EXPECT_LT(halfway.z, -6.25f);
    // Brings the total past one second, so the offset must have arrived and stay there.
    scene.Run(0.6);
    ExpectNear(scene.camera->m_relativePos, Vector3(0.f, 2.5f, -8.f));
    ExpectNear(scene.View().EulerAngles(), Vector3(8.f, 0.f, 0.f), 1e-2f);
    scene.player->GetTransform().SetPosition(Vector3(0.f, 0.f, 60.f));
    scene.Frames(2);
    // The offset now stands still and only the runner moves it: 60 - 8 = 52.
    ExpectNear(scene.View().Position(), Vector3(0.f, 2.5f, 52.f));
    // The next GameInit puts the race offset back.
    scene.master->Retry();
    scene.Frames(2);
    ExpectNear(scene.camera->m_relativePos, Vector3(1.1f, 3.7f, -6.25f));
}

TEST(CameraBehaviour, TheFinishModeGlideEasesInAndOut)
{
    CameraScene scene;
    scene.WinIntoFinishMode();
    ASSERT_EQ(scene.master->GameState(), GameState::FinishMode);
    // The offset's height, one value per physics step of the one-second glide from 3.7 to 2.5.
    std::vector<float> heights{scene.camera->m_relativePos.y};
    // More frames than the glide needs; those after its end leave the height unchanged and add
    // nothing to the list.
    for (int i = 0; i < 90; ++i)
    {
        scene.Frame();
        // A frame without a physics step leaves the offset as it was. Keeping only changed values
        // makes the index in the list the number of steps taken.
        if (scene.camera->m_relativePos.y != heights.back())
            heights.push_back(scene.camera->m_relativePos.y);
    }
    // The last step looked at is 40, which needs 41 values including the starting height.
    ASSERT_GE(heights.size(), 41u);
    // Slow at both ends: 10 % of the way after a fifth of the time, 90 % after four fifths.
    for (const int step : {10, 25, 40})
    {
        // Step 10 is t = 0.2, where 0.04 * 2.6 = 0.104 of the way is done; step 25 gives 0.5 and
        // step 40 gives 0.896.
        const float t = 0.02f * float(step);
        EXPECT_NEAR((3.7f - heights[size_t(step)]) / (3.7f - 2.5f), t * t * (3.f - 2.f * t), 0.01f) << step;
    }
}

TEST(CameraBehaviour, AWinStraightFromTheRaceGlidesRoundToFaceTheRunnerAndALossLeavesTheRaceView)
{
    struct Case
    {
        int level;
        bool playerWins;
        bool facesTheRunner;
    };
    // Level 1 has no bonus stretch: its win ends the race where the runner crossed the line.
    const Case cases[] = {{1, true, true}, {1, false, false}, {2, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + (c.playerWins ? " won" : " lost"));
        // A new scene for each case, as the level is fixed on construction and the race before it
        // has ended.
        CameraScene scene(c.level);
        scene.Frame();
        scene.Launch();
        scene.crossLine->EventGeneral.Invoke(c.playerWins);
        ASSERT_EQ(scene.master->GameState(), GameState::OffGame);
        // Just over the one-second transition, so a glide would be finished and a loss has had the
        // same time to move the camera.
        scene.Run(1.1);
        const Vector3 runner = scene.player->GetTransform().Position();
        if (c.facesTheRunner)
        {
            // The positive z puts the camera ahead of the runner, where the race offset keeps it
            // behind.
            ExpectNear(scene.View().Position(), runner + Vector3(0.f, 2.2f, 5.5f));
            // Looking back along the track, a little down.
            const float pitch = glm::radians(12.f);
            ExpectNear(scene.View().Forward(), Vector3(0.f, -std::sin(pitch), -std::cos(pitch)));
        }
        else
            ExpectNear(scene.View().Position(), runner + Vector3(1.1f, 3.7f, -6.25f));
    }
}

TEST(CompensateRotation, CancelsTheParentsRoll)
{
    GameTestWorld game;
    Platform::GameObject& parent = Platform::GameObject::Create("Parent");
    Platform::GameObject& marker = Platform::GameObject::Create("Marker", &parent.GetTransform());
    marker.AddComponent<CompensateRotation>();
    parent.GetTransform().SetLocalEulerAngles(Vector3(0.f, 0.f, 30.f));
    game.Frame();
    // The parent is still rolled by 30 degrees, so a world rotation of zero means the marker
    // turned back by the same amount.
    ExpectNear(marker.GetTransform().EulerAngles(), Vector3(0.f), 1e-2f);
}

TEST(LookAtCamera, TurnsItsFrontToTheCameraEveryFrame)
{
    GameTestWorld game;
    Platform::GameObject& camera = Platform::GameObject::Create("Camera");
    camera.GetTransform().SetPosition(Vector3(3.f, 4.f, -10.f));
    Platform::GameObject& marker = Platform::GameObject::Create("Marker");
    marker.GetTransform().SetPosition(Vector3(0.f, 1.f, 5.f));
    marker.AddComponent<LookAtCamera>().camTrans =
        Platform::Handle<Platform::Transform>(&camera.GetTransform());
    game.Frame();
    const Vector3 towardsCamera =
        glm::normalize(camera.GetTransform().Position() - marker.GetTransform().Position());
    // Forward points away from the camera, so the side that faces it is the marker's back along z.
    ExpectNear(marker.GetTransform().Forward(), -towardsCamera);
    camera.GetTransform().SetPosition(Vector3(-6.f, 1.f, 5.f));
    game.Frame();
    // The camera is now level with the marker at x = -6; directly away from it is +x. The second
    // frame shows that the turn is repeated after the camera moves.
    ExpectNear(marker.GetTransform().Forward(), Vector3(1.f, 0.f, 0.f));
}
