/*
 * Checks how one renderer yields several draw items: BodyRenderer one for each part on its bone,
 * MeshRenderer one for each pairing of sub-mesh and material. The tests call CollectDraws through
 * the Draws helper without ticking the world, so the items show the transforms and materials as
 * they are at that moment. Each scenario changes the renderer or its objects and collects again to
 * see what follows.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/BodyRenderer.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Platform;

namespace
{
class RendererPartsTest : public ::testing::Test
{
protected:
    std::vector<DrawItem> Draws(Renderer& renderer)
    {
        std::vector<DrawItem> out;
        renderer.CollectDraws(out, camera);
        return out;
    }

    // Must stay above camera: members are initialised in declaration order, and the camera's
    // initialiser creates its GameObject while this world exists.
    World world{std::make_unique<VirtualClock>(0.1)};
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
};
} // namespace

TEST_F(RendererPartsTest, ABodyDrawsEveryPartOnItsBoneWithOneMaterialAndOneOverrideSet)
{
    GameObject& body = GameObject::Create("Body");
    GameObject& arm = GameObject::Create("Arm", &body.GetTransform());
    arm.GetTransform().SetLocalPosition(Vector3(1.f, 2.f, 0.f));
    GameObject& hand = GameObject::Create("Hand", &arm.GetTransform());
    hand.GetTransform().SetLocalPosition(Vector3(0.f, -1.f, 0.f));
    BodyRenderer& renderer = body.AddComponent<BodyRenderer>();
    renderer.AddPart(Mesh::Box(), body.GetTransform());
    renderer.AddPart(Mesh::Sphere(), arm.GetTransform(),
                     glm::translate(Matrix4(1.f), Vector3(0.f, 0.f, 3.f)));
    renderer.AddPart(Mesh::Capsule(), hand.GetTransform());
    renderer.SetSharedMaterial(Material::Create(ShaderKind::Lit, Color{0.f, 0.f, 1.f, 1.f}));
    MaterialPropertyBlock block;
    block.SetFloat("_Alpha", 0.4f);
    renderer.SetPropertyBlock(block);
    // Moved only after the parts were added, so the bones' poses have to be read when drawing.
    body.GetTransform().SetPosition(Vector3(0.f, 0.f, 10.f));

    std::vector<DrawItem> items = Draws(renderer);
    ASSERT_EQ(items.size(), 3u);
    // The arm part sits at the body's (0, 0, 10) plus the bone's (1, 2, 0) plus its own offset (0,
    // 0, 3). The hand adds (0, -1, 0) to the arm bone and doesn't inherit that offset, giving (1,
    // 1, 10).
    const Vector3 expected[] = {{0.f, 0.f, 10.f}, {1.f, 2.f, 13.f}, {1.f, 1.f, 10.f}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_LT(glm::length(Vector3(items[i].model[3]) - expected[i]), 1e-5f) << i;
        EXPECT_EQ(items[i].color, (Color{0.f, 0.f, 1.f, 1.f}));
        EXPECT_FLOAT_EQ(items[i].alpha, 0.4f);
    }
    // A swapped material reaches every part; a part whose bone is gone is skipped.
    renderer.SetSharedMaterial(Material::Create(ShaderKind::Lit, Color{1.f, 0.f, 0.f, 1.f}));
    // Removes the bone but not the part, so the next collection has to cope with a part whose
    // transform no longer exists.
    world.DestroyImmediate(&hand);
    items = Draws(renderer);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].color, (Color{1.f, 0.f, 0.f, 1.f}));
}

TEST_F(RendererPartsTest, EachMaterialDrawsItsSubMesh)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->AppendSubMesh(*Mesh::Box());
    mesh->AppendSubMesh(*Mesh::Sphere());
    const std::vector<Mesh::SubMesh> ranges = mesh->SubMeshRanges();
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].indexStart, 0u);
    // The ranges lie back to back in one index buffer: the sphere's starts where the box's ends,
    // and together they cover it.
    EXPECT_EQ(ranges[1].indexStart, ranges[0].indexCount);
    EXPECT_EQ(ranges[0].indexCount + ranges[1].indexCount, mesh->indices.size());

    MeshRenderer& renderer = GameObject::Create("Door").AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    const Color frame{0.2f, 0.2f, 0.2f, 1.f}, panel{0.f, 1.f, 0.f, 1.f};
    renderer.SetSharedMaterials(
        {Material::Create(ShaderKind::Lit, frame), Material::Create(ShaderKind::Lit, panel)});
    std::vector<DrawItem> items = Draws(renderer);
    ASSERT_EQ(items.size(), 2u);
    // Materials pair with sub-meshes by position: the first draws the box, the second the sphere.
    EXPECT_EQ(items[0].color, frame);
    EXPECT_EQ(items[1].color, panel);
    EXPECT_EQ(items[1].indexStart, ranges[1].indexStart);
    EXPECT_EQ(items[1].indexCount, ranges[1].indexCount);

    // One material: both sub-meshes take it. A plain mesh with two materials draws twice.
    renderer.SetSharedMaterials({Material::Create(ShaderKind::Lit, panel)});
    items = Draws(renderer);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, panel);
    renderer.SetMesh(Mesh::Box());
    renderer.SetSharedMaterials(
        {Material::Create(ShaderKind::Lit, frame), Material::Create(ShaderKind::Lit, panel)});
    items = Draws(renderer);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].color, panel);
    // With no second sub-mesh to draw, the extra material covers the whole mesh again.
    EXPECT_EQ(items[1].indexCount, renderer.GetMesh()->indices.size());
}
