/*
 * Builds one humanoid under a parent placed away from the origin, then checks its bone hierarchy,
 * the colour of each part, the symmetry of the legs and the height of the feet. The height check
 * walks the whole transform tree and measures the mesh vertices in world space, so it covers what
 * is drawn and not just where the bones sit.
 */
#include "Assets/Content/HumanoidRig.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Platform;
using GameContent::HumanoidLook;

namespace
{
// Lowest world height of any vertex drawn under `root`.
float LowestPoint(const Transform& root)
{
    // Starts at the largest float, so a branch without any mesh returns a value that std::min
    // ignores in its caller.
    float lowest = std::numeric_limits<float>::max();
    if (const auto* r = root.GetGameObject().GetComponent<MeshRenderer>())
        for (const Vertex& v : r->GetMesh()->vertices)
            lowest = std::min(lowest, root.TransformPoint(v.position).y);
    for (size_t i = 0; i < root.ChildCount(); ++i)
        lowest = std::min(lowest, LowestPoint(*root.GetChild(i)));
    return lowest;
}
} // namespace

TEST(HumanoidRig, EveryBoneHangsInItsPlaceWearingItsLook)
{
    World world;
    GameObject& parent = GameObject::Create("Track");
    // The height of 2 lets the last check tell feet on the racer's root from feet at world height
    // 0.
    parent.GetTransform().SetPosition(Vector3(3.f, 2.f, 0.f));
    HumanoidLook look;
    // Only the body colour is set here; legs and skin keep the defaults of HumanoidLook, which the
    // table below reads from the same object.
    look.body = Color{0.9f, 0.2f, 0.2f, 1.f};
    GameObject& racer = GameContent::HumanoidRig::Build("Racer", look, &parent.GetTransform());
    EXPECT_EQ(racer.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(racer.Name(), "Racer");

    // The bone paths the run animation drives, each with the colour of its part.
    struct Bone
    {
        const char* path;
        Color color;
    };
    const Bone bones[] = {
        {"Hips", look.legs},
        {"Hips/Spine", look.body},
        {"Hips/Spine/Chest", look.body},
        {"Hips/Spine/Chest/Head", look.skin},
        {"Hips/Spine/Chest/LeftUpperArm", look.body},
        {"Hips/Spine/Chest/LeftUpperArm/LeftLowerArm", look.skin},
        {"Hips/Spine/Chest/RightUpperArm", look.body},
        {"Hips/Spine/Chest/RightUpperArm/RightLowerArm", look.skin},
        {"Hips/LeftUpperLeg", look.legs},
        {"Hips/LeftUpperLeg/LeftLowerLeg", look.legs},
        {"Hips/RightUpperLeg", look.legs},
        {"Hips/RightUpperLeg/RightLowerLeg", look.legs},
    };
    for (const Bone& b : bones)
    {
        // The path is followed from the racer's root, so finding a bone also proves its chain of
        // parents.
        const Transform* bone = racer.GetTransform().Find(b.path);
        ASSERT_NE(bone, nullptr) << b.path;
        const auto* renderer = bone->GetGameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << b.path;
        EXPECT_EQ(renderer->SharedMaterial()->MainColor(), b.color) << b.path;
    }
    // Left and right mirror each other across the racer's centre.
    const Vector3 left = racer.GetTransform().Find("Hips/LeftUpperLeg")->LocalPosition();
    // Both upper legs hang from Hips, so their local positions share one frame and the parent's
    // offset of 3 in x plays no part.
    const Vector3 right = racer.GetTransform().Find("Hips/RightUpperLeg")->LocalPosition();
    // Needed beside the mirror check, which two legs both at x 0 would pass.
    EXPECT_LT(left.x, 0.f);
    EXPECT_FLOAT_EQ(left.x, -right.x);
    // The feet stand on the root: the lowest point is at its height, near the parent's.
    EXPECT_NEAR(LowestPoint(racer.GetTransform()), 2.f, 0.05f);
}
