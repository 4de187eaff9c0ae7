/*
 * Dresses a runner in skins and checks colour, parenting and bone following. Both runner and skin
 * carry a SkinAssemble whose m_allConstraint lists bones as Source. AttachSkin pairs the two lists
 * by index, storing the runner's bone as Reference in the skin's entry, and each later frame moves
 * the skin's bones onto those references. The fixture builds the runner and registers two skin
 * templates, one with as many bones as the runner and one with fewer.
 */
#include "Assets/scripts/Racers/SkinAssemble.h"

#include "Assets/GameTestWorld.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/BodyRenderer.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>

using Platform::GameObject;
using Platform::Vector3;

namespace
{
constexpr Platform::Color Red{1.f, 0.f, 0.f, 1.f};

// A skin of `bones` bones, red.
GameObject& Skin(int bones)
{
    GameObject& root = GameObject::Create("Skin");
    SkinAssemble& skin = root.AddComponent<SkinAssemble>();
    skin.m_SkinMainColor = Red;
    // The order of the entries matters, since attaching pairs bones by index. Reference stays
    // empty until the skin is worn.
    for (int i = 0; i < bones; ++i)
        skin.m_allConstraint.push_back(
            {Platform::Handle<Platform::Transform>(
                 &GameObject::Create("Bone" + std::to_string(i), &root.GetTransform()).GetTransform()),
             {}});
    return root;
}

class SkinAssembleTest : public ::testing::Test, public GameTestWorld
{
protected:
    SkinAssembleTest()
    {
        Platform::Templates::Register("Test/Skin2", []() -> GameObject& { return Skin(2); });
        Platform::Templates::Register("Test/Skin1", []() -> GameObject& { return Skin(1); });
        runner = &GameObject::Create("Runner");
        // Kept inactive until its renderers, bones and SkinAssemble are all in place. The
        // renderers are not assigned to the assembly here; it has to find them itself.
        runner->SetActive(false);
        GameObject& body = GameObject::Create("Body", &runner->GetTransform());
        body.AddComponent<Platform::BodyRenderer>().SetSharedMaterial(Platform::Material::Create(
            Platform::ShaderKind::Lit, Platform::Color{1.f, 1.f, 1.f, 1.f}, "Body"));
        GameObject& muscle = GameObject::Create("Muscle", &runner->GetTransform());
        muscle.AddComponent<Platform::MeshRenderer>();
        assembly = &runner->AddComponent<SkinAssemble>();
        // The two bones stand at different places, so a swapped pairing would show up as a
        // distance between skin and runner.
        for (Vector3 at : {Vector3(0.f, 1.f, 0.f), Vector3(0.3f, 1.5f, 0.2f)})
        {
            GameObject& bone = GameObject::Create("RunnerBone", &body.GetTransform());
            bone.GetTransform().SetPosition(at);
            assembly->m_allConstraint.push_back(
                {Platform::Handle<Platform::Transform>(&bone.GetTransform()), {}});
        }
        runner->SetActive(true);
        runner->GetTransform().SetPosition(Vector3(2.f, 0.f, 5.f));
    }

    GameObject* runner = nullptr;
    SkinAssemble* assembly = nullptr;
};
} // namespace

TEST_F(SkinAssembleTest, ACopiedSkinTakesItsColourOntoTheBodyAndFollowsTheRunnersBones)
{
    // Placed at z 50, far from the runner, so that a bone of the original that wrongly followed
    // would be noticed.
    SkinAssemble& original = *Platform::Templates::Instantiate("Test/Skin2", Vector3(0.f, 0.f, 50.f), {})
                                  ->GetComponent<SkinAssemble>();
    Frame();
    // With true the runner wears a copy, and the skin passed in keeps its own place and empty
    // references.
    assembly->AttachSkin(&original, true);
    SkinAssemble* copy = assembly->SkinInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->GetTransform().Parent(), &runner->GetTransform());
    EXPECT_EQ(assembly->m_SkinnedMeshRenderer.Get()->SharedMaterial()->MainColor(), Red);
    ASSERT_EQ(assembly->m_muscleMeshRenderer.size(), 1u);
    EXPECT_EQ(assembly->m_muscleMeshRenderer[0].Get()->GetMaterial().MainColor(), Red);
    // Compares the handles themselves: each Reference must be the runner's bone of the same index,
    // not just a bone at the same position.
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(copy->m_allConstraint[i].Reference, assembly->m_allConstraint[i].Source);
        EXPECT_FALSE(original.m_allConstraint[i].Reference) << "the original stays untouched";
    }
    // Each frame, after the animation, the skin's bones are where the runner's are.
    runner->GetTransform().SetPosition(Vector3(-1.f, 0.f, 9.f));
    // The runner has moved since the attach, so the bones match only if following is repeated in
    // this frame.
    Frame();
    for (size_t i = 0; i < 2; ++i)
    {
        const Vector3 skinBone = copy->m_allConstraint[i].Source.Get()->Position();
        const Vector3 runnerBone = assembly->m_allConstraint[i].Source.Get()->Position();
        EXPECT_NEAR(glm::distance(skinBone, runnerBone), 0.f, 1e-5f) << i;
    }
    EXPECT_NEAR(original.m_allConstraint[0].Source.Get()->Position().z, 50.f, 1e-5f);

    // The next skin replaces it; a skin with too few bones is worn, with a complaint, and its
    // bones follow as far as they go.
    Platform::Handle<SkinAssemble> first(copy);
    SkinAssemble& shorter =
        *Platform::Templates::Instantiate("Test/Skin1", Vector3(0.f), {})->GetComponent<SkinAssemble>();
    Frame();
    Platform::Log::Capture log;
    // With false the skin passed in is worn itself, without a copy.
    assembly->AttachSkin(&shorter, false);
    EXPECT_EQ(assembly->SkinInstance(), &shorter);
    EXPECT_EQ(shorter.m_allConstraint[0].Reference, assembly->m_allConstraint[0].Source);
    // One bone against the runner's two gives a single log line for the whole skin, and the pair
    // that exists is still linked.
    EXPECT_EQ(log.Lines().size(), 1u);
    // The replaced copy is looked for only after a frame, by which time its handle must be empty.
    Frame();
    EXPECT_FALSE(first.Get());
}
