// The tap ray takes the first collider it meets, triggers included: from the race camera behind
// a runner, nothing of a door or glass template may stand in front of its targets.
#include "ObstacleFixture.h"

#include "Assets/scripts/Presentation/CameraBehaviour.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"

#include <string>

namespace
{
class TapLineTest : public ObstacleFixture
{
};
} // namespace

TEST_F(TapLineTest, FromTheRaceCameraTheFirstThingOnTheLineToATargetIsTheTarget)
{
    const Platform::Vector3 cameraOffset = CameraBehaviour().m_relativePosRace;
    for (const char* kind : {"Door", "Bridge", "DualDoor", "SlidingDualDoor", "GlassWall", "GlassReservoir"})
        for (const char* side : {"_Player", "_Opponent"})
        {
            const std::string name = std::string(kind) + side;
            SCOPED_TRACE(name);
            Obstacle& obstacle = Place<Obstacle>(name);
            Frame(); // the physics world knows the colliders
            for (const Platform::Handle<Cible>& handle : obstacle.Targets())
            {
                const Cible& target = *handle.Get();
                const Platform::Vector3 aim = target.PerfectPoint();
                // A runner on the obstacle's track, from far behind to a few units before the target.
                for (float z = aim.z - 24.f; z <= aim.z - 4.f; z += 2.f)
                {
                    const Platform::Vector3 camera = Platform::Vector3(0.f, 0.f, z) + cameraOffset;
                    Platform::RaycastHit hit;
                    ASSERT_TRUE(
                        Platform::Physics::Raycast(camera, Platform::Math::Normalize(aim - camera), hit));
                    EXPECT_EQ(hit.collider->GetGameObject().GetComponentInParent<Cible>(), &target)
                        << "runner at z " << z << " hits " << hit.collider->GetGameObject().Name();
                }
            }
            world->Destroy(&obstacle.GetGameObject());
            Frame();
        }
}
