/*
 * Builds small scenes, ticks the world once or more and inspects the draw items that a null
 * backend recorded, covering material values, draw order and culling against the camera's view.
 * The fixture sets up the render system and a camera before each test; the test then adds
 * renderers, ticks, and only afterwards reads the items. Items carry no object name here, so they
 * are matched to renderers by the translation in their model matrix, and tests place objects where
 * that can tell them apart.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
// A renderer placed in front of the default camera, and whether it should be drawn.
struct Placed
{
    const char* what;
    Vector3 at;
    bool drawn;
};

// Keeps a plain pointer to the backend while the render system in `world` owns it, so the pointer
// is good only as long as that system lives.
struct SceneFixture : ::testing::Test
{
    World world;
    NullRenderBackend* backend = nullptr;
    std::shared_ptr<Material> shared =
        Material::Create(ShaderKind::Lit, Color{0.5f, 0.5f, 0.5f, 1.f}, "Shared");

    void SetUp() override
    {
        auto b = std::make_unique<NullRenderBackend>(540, 960);
        // The pointer has to be taken before the move below, which leaves `b` empty.
        backend = b.get();
        world.AddSystem<RenderSystem>(std::move(b));
        GameObject::Create("Camera").AddComponent<Camera>();
    }
    // Renderers given the same material pointer share that one material, which the override and
    // sorting tests rely on.
    MeshRenderer& Add(const char* name, const Vector3& at, std::shared_ptr<Material> m)
    {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(Mesh::Box());
        r.SetSharedMaterial(std::move(m));
        return r;
    }
    bool DrawnAt(const Vector3& at) const
    {
        // Column 3 of the model matrix is the translation. One item at the place is enough, so
        // this cannot tell one object there from two.
        for (const DrawItem& i : backend->Items())
            if (glm::distance(Vector3(i.model[3]), at) < 1e-4f)
                return true;
        return false;
    }
    // Compares depth alone and returns the first match, or null when nothing was drawn there. The
    // result points into the backend's list, so read it before the next tick.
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
    // Both values are set before `b` gets its own material below, so the copy must carry them
    // along.
    shared->SetTextureOffset("_MainTex", Vector2(0.f, 0.25f));
    shared->SetFloat("_PlayerZ", 12.f);

    MaterialPropertyBlock block;
    // Reading the block first and writing it back keeps overrides the renderer may already have,
    // instead of replacing them with `_Alpha` alone.
    a.GetPropertyBlock(block);
    block.SetFloat("_Alpha", 0.25f);
    a.SetPropertyBlock(block);
    // Asking for the renderer's own material splits it from the shared one, so the red reaches `b`
    // only and its shared pointer differs from then on.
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
    // The override of 0.25 lives in the block of `a`, so the material itself still reports full
    // alpha.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.f);
}

TEST_F(SceneFixture, OpaqueFirstThenBlendedFarToNear)
{
    auto glass = Material::Create(ShaderKind::Lit, Color{}, "Glass");
    glass->SetTransparent(true);
    // Depths are added out of order, so the expected sequence cannot come from creation order.
    Add("near glass", Vector3(0, 0, 3), glass);
    Add("wall", Vector3(0, 0, 20), shared);
    Add("far glass", Vector3(0, 0, 15), glass);
    Add("mid glass", Vector3(0, 0, 8), glass);
    auto& hidden = Add("disabled", Vector3(0, 0, 9), shared);
    hidden.SetEnabled(false);
    world.Tick();

    const auto& items = backend->Items();
    // Five renderers were added and the disabled one yields no item. The wall comes first although
    // it is the farthest, because it is opaque; the glass follows at 15, 8 and 3, so each pane
    // blends over what lies behind it.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].blended);
    EXPECT_FLOAT_EQ(items[0].model[3][2], 20.f);
    EXPECT_FLOAT_EQ(items[1].model[3][2], 15.f);
    EXPECT_FLOAT_EQ(items[2].model[3][2], 8.f);
    EXPECT_FLOAT_EQ(items[3].model[3][2], 3.f);
    EXPECT_TRUE(items[3].blended);
}

TEST_F(SceneFixture, OpaqueNearToFarGroupedByMaterialWithinADepthSlice)
{
    auto other = Material::Create(ShaderKind::Unlit, Color{}, "Other");
    // The camera at the origin looks along +Z. Slices are 8 m deep: 2..7 m is the first one.
    Add("far", Vector3(0, 0, 30), shared);
    // Depths 2, 3 and 5 share the first slice, 12 falls in 8 to 16 and 30 in 24 to 32. Sorting by
    // depth alone would put 3 before 5; grouping by material puts 5 first.
    Add("near other", Vector3(0, 0, 3), other);
    Add("near", Vector3(0, 0, 5), shared);
    Add("nearest", Vector3(0, 0, 2), shared);
    Add("middle", Vector3(0, 0, 12), other);
    world.Tick();

    std::vector<float> depths;
    for (const DrawItem& i : backend->Items())
        depths.push_back(i.model[3][2]);
    // First slice: the lit ones near to far, then the unlit one; then the later slices in order.
    EXPECT_EQ(depths, (std::vector<float>{2.f, 5.f, 3.f, 12.f, 30.f}));
}

TEST_F(SceneFixture, RenderersOutsideTheCameraViewAreNotDrawn)
{
    // The default camera: 60 degrees of height, 540 x 960, near 0.3, far 1000.
    const Placed cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the left", {-40, 0, 10}, false},
        {"inside by the right edge", {3.1f, 0, 10}, true},
        {"partly past the right edge", {3.5f, 0, 10}, true},
        {"wholly past the right edge", {4.2f, 0, 10}, false},
        {"above", {0, 30, 10}, false},
        {"past the far plane", {0, 0, 1200}, false},
    };
    // At depth 10 the view reaches 10 * tan(30°) * 540 / 960, about 3.25, to each side. A centre
    // at 3.1 is inside; at 3.5 the centre is outside but part of the box still reaches in; at 4.2
    // the whole box is out.
    size_t expected = 0;
    for (const auto& c : cases)
    {
        Add(c.what, c.at, shared);
        expected += c.drawn ? 1u : 0u;
    }
    world.Tick();
    EXPECT_EQ(backend->Items().size(), expected);
    // Three of the eight cases are drawn, so five must be counted as culled: a renderer out of
    // view is counted, not silently dropped.
    EXPECT_EQ(world.GetSystem<RenderSystem>()->LastCulled(), std::size(cases) - expected);
    for (const auto& c : cases)
        EXPECT_EQ(DrawnAt(c.at), c.drawn) << c.what;

    // A mesh whose vertices move is measured again: a box grown wide reaches into view.
    MeshRenderer& grown = Add("grown", Vector3(-40, 0, 10), shared);
    // This tick measures the small box out of view first, so the later one fails if old bounds are
    // kept after the mesh is replaced.
    world.Tick();
    EXPECT_EQ(backend->Items().size(), expected);
    // Centred at x = -40 and 100 wide, the box spans -90 to 10 and so crosses the whole view at
    // that depth.
    auto wide = Mesh::Box(Vector3(100.f, 1.f, 1.f));
    grown.SetMesh(wide);
    world.Tick();
    EXPECT_EQ(backend->Items().size(), expected + 1);
}

TEST_F(SceneFixture, SpritesAndTextMeshesOutsideTheCameraViewAreNotDrawn)
{
    const Placed cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the right", {40, 0, 10}, false},
        {"partly past the left edge", {-3.5f, 0, 10}, true},
    };
    size_t expected = 0;
    for (const auto& c : cases)
    {
        GameObject& sprite = GameObject::Create(c.what);
        sprite.GetTransform().SetPosition(c.at);
        sprite.AddComponent<SpriteRenderer>().SetSprite(
            Sprite::Create(Texture::White(), "Dot", Vector4(0.f, 0.f, 1.f, 1.f), 1.f));
        // The label's glyphs sit right of its origin (upper-left anchor), about a unit wide.
        GameObject& label = GameObject::Create(c.what);
        label.GetTransform().SetPosition(c.at);
        auto& text = label.AddComponent<TextMesh>();
        text.SetText("ABC");
        text.SetCharacterSize(0.5f);
        // Each case places a sprite and a label, and the label counts as one item for all its
        // letters. Two visible cases give 4 items, leaving 4 of the 8 objects culled.
        expected += c.drawn ? 2u : 0u;
    }
    world.Tick();
    ASSERT_GT(backend->Items().size(), 0u);
    EXPECT_EQ(backend->Items().size(), expected);
    EXPECT_EQ(world.GetSystem<RenderSystem>()->LastCulled(), 2 * std::size(cases) - expected);
    // Sprite and label share a position, so a match here may be either one; the total above is
    // what shows that both were drawn.
    for (const auto& c : cases)
        EXPECT_EQ(DrawnAt(c.at), c.drawn) << c.what;

    // A sprite given a larger picture is measured on its new quad: it reaches into view.
    GameObject& wide = GameObject::Create("wide");
    wide.GetTransform().SetPosition(Vector3(-40, 0, 10));
    auto& renderer = wide.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::Create(Texture::White(), "Dot", Vector4(0.f, 0.f, 1.f, 1.f), 1.f));
    world.Tick();
    EXPECT_FALSE(DrawnAt(Vector3(-40, 0, 10)));
    // Only the last argument matters for size here: going from 1 to 1/100 enlarges the quad enough
    // to reach from x = -40 to the view's left edge near -3.25.
    renderer.SetSprite(Sprite::Create(Texture::White(), "Wide", Vector4(0.f, 0.f, 1.f, 1.f), 1.f / 100.f));
    world.Tick();
    EXPECT_TRUE(DrawnAt(Vector3(-40, 0, 10)));
}
