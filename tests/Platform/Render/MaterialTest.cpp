/*
 * Checks how materials and per-renderer overrides end up in the draw items, and the order in which
 * those items are submitted. The fixture puts a RenderSystem with a NullRenderBackend into the
 * world, so one Tick collects the scene and leaves the items in the backend for reading. Tests
 * place each object at its own z, which then serves to recognise its item.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
struct SceneFixture : ::testing::Test
{
    World world;
    NullRenderBackend* backend = nullptr;
    std::shared_ptr<Material> shared =
        Material::Create(ShaderKind::Lit, Color{0.5f, 0.5f, 0.5f, 1.f}, "Shared");

    void SetUp() override
    {
        auto b = std::make_unique<NullRenderBackend>(540, 960);
        // The raw pointer is taken before the move, since the RenderSystem owns the backend from
        // then on.
        backend = b.get();
        world.AddSystem<RenderSystem>(std::move(b));
        GameObject::Create("Camera").AddComponent<Camera>();
    }
    MeshRenderer& Add(const char* name, const Vector3& at, std::shared_ptr<Material> m)
    {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(Mesh::Box());
        r.SetSharedMaterial(std::move(m));
        return r;
    }
    // Looks an item up by the z of its translation, held in column 3 of the matrix. Two objects at
    // one z would be confused; null means that nothing was drawn there.
    const DrawItem* ItemAt(float z) const
    {
        for (const DrawItem& i : backend->Items())
            if (std::fabs(i.model[3][2] - z) < 1e-4f)
                return &i;
        return nullptr;
    }
};
} // namespace

TEST_F(SceneFixture, OverridesAndInstancesTouchOneRendererOnly)
{
    MeshRenderer& a = Add("A", Vector3(0, 0, 5), shared);
    MeshRenderer& b = Add("B", Vector3(0, 0, 6), shared);
    MeshRenderer& c = Add("C", Vector3(0, 0, 7), shared);
    shared->SetTextureOffset("_MainTex", Vector2(0.f, 0.25f));
    shared->SetFloat("_PlayerZ", 12.f);

    MaterialPropertyBlock block;
    a.GetPropertyBlock(block);
    block.SetFloat("_Alpha", 0.25f);
    a.SetPropertyBlock(block);
    // GetMaterial gives b its own copy of the shared material, so the red stays off c. The copy is
    // made here, after the offset and _PlayerZ were set, and so carries both.
    b.GetMaterial().SetColor("_Color", Color{1.f, 0.f, 0.f, 1.f});
    world.Tick();

    const DrawItem* ia = ItemAt(5.f);
    const DrawItem* ib = ItemAt(6.f);
    const DrawItem* ic = ItemAt(7.f);
    ASSERT_TRUE(ia && ib && ic);
    EXPECT_FLOAT_EQ(ia->alpha, 0.25f);
    EXPECT_FLOAT_EQ(ib->alpha, 1.f);
    EXPECT_FLOAT_EQ(ic->alpha, 1.f);
    EXPECT_EQ(ib->color, (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(ic->color, (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(shared->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_NE(b.SharedMaterial(), shared);
    EXPECT_EQ(c.SharedMaterial(), shared);
    // Shared properties reach every renderer, including the instance copied after they were set.
    for (const DrawItem* i : {ia, ib, ic})
    {
        EXPECT_FLOAT_EQ(i->textureOffset.y, 0.25f);
        EXPECT_FLOAT_EQ(i->playerZ, 12.f);
    }
    // The override on a was never written into the material.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.f);
}

TEST_F(SceneFixture, OpaqueFirstThenBlendedFarToNear)
{
    auto glass = Material::Create(ShaderKind::Lit, Color{}, "Glass");
    glass->SetTransparent(true);
    // Added out of depth order, so the expected 20, 15, 8, 3 can't come from insertion order.
    Add("near glass", Vector3(0, 0, 3), glass);
    Add("wall", Vector3(0, 0, 20), shared);
    Add("far glass", Vector3(0, 0, 15), glass);
    Add("mid glass", Vector3(0, 0, 8), glass);
    auto& hidden = Add("disabled", Vector3(0, 0, 9), shared);
    hidden.SetEnabled(false);
    world.Tick();

    const auto& items = backend->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].blended);
    // The opaque wall comes first although it is the farthest; only the glass is sorted by
    // distance.
    EXPECT_FLOAT_EQ(items[0].model[3][2], 20.f);
    EXPECT_FLOAT_EQ(items[1].model[3][2], 15.f);
    EXPECT_FLOAT_EQ(items[2].model[3][2], 8.f);
    EXPECT_FLOAT_EQ(items[3].model[3][2], 3.f);
    EXPECT_TRUE(items[3].blended);
}
