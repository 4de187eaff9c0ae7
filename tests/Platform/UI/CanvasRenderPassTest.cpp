#include "Platform/UI/CanvasRenderPass.h"

#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "UiFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
struct CanvasPassFixture : UiFixture
{
    NullRenderBackend backend{540, 960};
    CanvasRenderPass pass;
    std::shared_ptr<Texture> red =
        Texture::Checker(4, 2, Color{1.f, 0.f, 0.f, 1.f}, Color{1.f, 0.f, 0.f, 1.f});
    std::shared_ptr<Texture> blue =
        Texture::Checker(4, 2, Color{0.f, 0.f, 1.f, 1.f}, Color{0.f, 0.f, 1.f, 1.f});

    Image& Square(const std::string& name, GameObject& parent, const std::shared_ptr<Texture>& texture)
    {
        GameObject& o =
            Child(name.c_str(), parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
        auto& image = o.AddComponent<Image>();
        image.SetSprite(Sprite::Create(texture));
        return image;
    }
    size_t Draw()
    {
        backend.BeginFrame(Color{});
        return pass.Draw(world, backend);
    }
};
} // namespace

TEST_F(CanvasPassFixture, EachRunOfGraphicsSharingATextureIsOneDraw)
{
    // Hierarchy order red, red, blue, red: the texture changes twice, so three batches.
    Square("A", *canvas, red);
    Square("B", *canvas, red);
    Square("C", *canvas, blue);
    Square("D", *canvas, red);
    EXPECT_EQ(Draw(), 3u);
    const std::vector<DrawItem>& items = backend.Items();
    ASSERT_EQ(items.size(), 3u);
    const std::vector<const Texture*> textures{items[0].texture, items[1].texture, items[2].texture};
    EXPECT_EQ(textures, (std::vector<const Texture*>{red.get(), blue.get(), red.get()}));
    // A square is two triangles: the first batch holds two of them.
    EXPECT_EQ(items[0].mesh->indices.size(), 12u);
    EXPECT_EQ(items[1].mesh->indices.size(), 6u);
    for (const DrawItem& item : items)
    {
        EXPECT_EQ(item.shader, ShaderKind::Sprite);
        EXPECT_TRUE(item.blended);
    }
    // Screen pixels, drawn over the scene without depth.
    ASSERT_EQ(backend.Passes().size(), 1u);
    EXPECT_FALSE(backend.Passes()[0].depthTest);
}

TEST_F(CanvasPassFixture, InvisibleGraphicsDoNotSplitABatch)
{
    Square("A", *canvas, red);
    GameObject& hidden =
        Child("Hidden", *canvas, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0.f);
    Square("C", hidden, blue);
    Square("D", *canvas, red);
    EXPECT_EQ(Draw(), 1u);
    ASSERT_EQ(backend.Items().size(), 1u);
    EXPECT_EQ(backend.Items()[0].texture, red.get());
    EXPECT_EQ(backend.Items()[0].mesh->indices.size(), 12u);
}

TEST_F(CanvasPassFixture, WithoutCanvasesNothingIsDrawn)
{
    world.DestroyImmediate(canvas);
    EXPECT_EQ(Draw(), 0u);
    EXPECT_TRUE(backend.Items().empty());
    EXPECT_TRUE(backend.Passes().empty());
}

TEST_F(CanvasPassFixture, OnlyABatchWhoseGraphicsChangedIsBuiltAgain)
{
    Image& a = Square("A", *canvas, red);
    Image& b = Square("B", *canvas, blue);
    Square("C", *canvas, red);
    // Versions of the three batches' meshes after each frame (a new version is an upload).
    auto versions = [&]
    {
        std::vector<uint64_t> out;
        for (const DrawItem& item : backend.Items())
            out.push_back(item.mesh->Version());
        return out;
    };
    Draw();
    EXPECT_EQ(pass.Rebuilds(), 3u) << "the first frame builds every batch";
    const std::vector<uint64_t> first = versions();
    Draw();
    EXPECT_EQ(pass.Rebuilds(), 0u) << "an unchanged frame uploads nothing";
    EXPECT_EQ(versions(), first);

    struct Change
    {
        const char* what;
        std::function<void()> apply;
        size_t batch; // the one batch that must change
    };
    const Change changes[] = {
        {"colour",
         [&] {
             b.SetColor(Color{0.f, 1.f, 0.f, 1.f});
         },
         1},
        {"rectangle", [&] { a.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta(Vector2(50.f)); },
         0},
        {"canvas group alpha", [&] { b.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f); }, 1},
    };
    for (const Change& c : changes)
    {
        const std::vector<uint64_t> before = versions();
        c.apply();
        Draw();
        EXPECT_EQ(pass.Rebuilds(), 1u) << c.what;
        const std::vector<uint64_t> after = versions();
        ASSERT_EQ(after.size(), before.size()) << c.what;
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i] != before[i], i == c.batch) << c.what << " batch " << i;
    }

    // Hiding the middle graphic joins the two red runs into one batch, whose triangles change.
    b.GetGameObject().SetActive(false);
    EXPECT_EQ(Draw(), 1u);
    EXPECT_EQ(pass.Rebuilds(), 1u);
    EXPECT_EQ(backend.Items()[0].mesh->indices.size(), 12u);
}
