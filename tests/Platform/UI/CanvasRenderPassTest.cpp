#include "Platform/UI/CanvasRenderPass.h"

#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/Text.h"
#include "UiFixture.h"

#include <algorithm>
#include <cstring>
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
    // Both checker colours are equal, so the texture is plain red. What counts for batching is
    // that red and blue are separate Texture objects.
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
    // BeginFrame comes first so that the pass draws into a started frame.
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
    // The last red square is not merged into the first batch, since that would draw it before the
    // blue one and change what covers what.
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
    // The group's alpha applies to its children, so the blue square below is invisible although
    // its own settings are untouched.
    hidden.AddComponent<CanvasGroup>().SetAlpha(0.f);
    Square("C", hidden, blue);
    Square("D", *canvas, red);
    EXPECT_EQ(Draw(), 1u);
    ASSERT_EQ(backend.Items().size(), 1u);
    EXPECT_EQ(backend.Items()[0].texture, red.get());
    // Two squares of six indices each: A and D share one mesh although C lies between them in the
    // hierarchy.
    EXPECT_EQ(backend.Items()[0].mesh->indices.size(), 12u);
}

TEST_F(CanvasPassFixture, AClearGraphicIsNotDrawnUntilItIsGivenColour)
{
    // A clear image (a tap area, say) between two squares of one texture: one batch, as if absent.
    Square("A", *canvas, red);
    Image& tapArea = Square("TapArea", *canvas, blue);
    tapArea.SetColor(Color{1.f, 1.f, 1.f, 0.f});
    Square("D", *canvas, red);
    EXPECT_EQ(Draw(), 1u);
    ASSERT_EQ(backend.Items().size(), 1u);
    EXPECT_EQ(backend.Items()[0].mesh->indices.size(), 12u);

    tapArea.SetColor(Color{1.f, 1.f, 1.f, 0.5f});
    EXPECT_EQ(Draw(), 3u);
    ASSERT_EQ(backend.Items().size(), 3u);
    EXPECT_EQ(backend.Items()[1].texture, blue.get());
}

TEST_F(CanvasPassFixture, WithoutCanvasesNothingIsDrawn)
{
    world.DestroyImmediate(canvas);
    EXPECT_EQ(Draw(), 0u);
    EXPECT_TRUE(backend.Items().empty());
    // Without a canvas the pass is not even begun, so the backend records no empty one.
    EXPECT_TRUE(backend.Passes().empty());
}

namespace
{
// Counts its runs: whether a frame laid anything out.
struct CountingLayout final : LayoutGroup
{
    int runs = 0;
    void ApplyLayout() override { ++runs; }
};

// A canvas beside the fixture's, drawn above it: a red square and a label in a counting group.
struct TwoCanvasFixture : CanvasPassFixture
{
    GameObject* top = nullptr;
    Image* a = nullptr;
    Image* b = nullptr;
    Image* c = nullptr;
    Image* d = nullptr;
    Text* label = nullptr;
    CountingLayout* layout = nullptr;

    void SetUp() override
    {
        CanvasPassFixture::SetUp();
        a = &Square("A", *canvas, red);
        b = &Square("B", *canvas, blue);
        c = &Square("C", *canvas, red);
        top = &GameObject::Create("Top");
        top->AddComponent<RectTransform>();
        top->AddComponent<Canvas>().SetSortingOrder(1);
        layout = &top->AddComponent<CountingLayout>();
        d = &Square("D", *top, red);
        GameObject& l = Child("Label", *top, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
        label = &l.AddComponent<Text>();
        label->SetText("12");
    }
    // The pass's batches as drawn: texture and triangles, in order.
    struct Drawn
    {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    std::vector<Drawn> Batches() const
    {
        std::vector<Drawn> out;
        for (const DrawItem& item : backend.Items())
            out.push_back(Drawn{item.texture, item.mesh->vertices, item.mesh->indices});
        return out;
    }
    std::vector<uint64_t> Versions() const
    {
        std::vector<uint64_t> out;
        for (const DrawItem& item : backend.Items())
            out.push_back(item.mesh->Version());
        return out;
    }
    // What a pass that builds everything anew draws for the World as it stands.
    std::vector<Drawn> FullRebuild()
    {
        for (Canvas* each : world.FindObjectsOfType<Canvas>())
            each->MarkChanged();
        NullRenderBackend fresh{540, 960};
        CanvasRenderPass full;
        fresh.BeginFrame(Color{});
        full.Draw(world, fresh);
        std::vector<Drawn> out;
        for (const DrawItem& item : fresh.Items())
            out.push_back(Drawn{item.texture, item.mesh->vertices, item.mesh->indices});
        return out;
    }
};

bool SameDrawing(const std::vector<TwoCanvasFixture::Drawn>& x, const std::vector<TwoCanvasFixture::Drawn>& y)
{
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
    {
        if (x[i].texture != y[i].texture || x[i].indices != y[i].indices ||
            x[i].vertices.size() != y[i].vertices.size())
            return false;
        if (!x[i].vertices.empty() && std::memcmp(x[i].vertices.data(), y[i].vertices.data(),
                                                  x[i].vertices.size() * sizeof(Vertex)) != 0)
            return false;
    }
    return true;
}
} // namespace

TEST_F(TwoCanvasFixture, AnUnchangedFrameLaysOutNothingAndBuildsNothing)
{
    Draw();
    // Bottom canvas: red, blue, red; top canvas: red, then the label in the font's atlas.
    ASSERT_EQ(backend.Items().size(), 5u);
    EXPECT_EQ(pass.Rebuilds(), 5u) << "the first frame builds every batch";
    EXPECT_EQ(layout->runs, 1);
    const std::vector<uint64_t> first = Versions();
    for (int frame = 0; frame < 3; ++frame)
    {
        // Scripts that set what is already there change nothing.
        label->SetText("12");
        b->SetColor(b->GetColor());
        a->GetGameObject().GetComponent<RectTransform>()->SetSizeDelta(Vector2(100.f));
        Draw();
        EXPECT_EQ(pass.Rebuilds(), 0u);
        EXPECT_EQ(Versions(), first) << "nothing uploaded";
        EXPECT_EQ(backend.Items().size(), 5u) << "the kept batches are still drawn";
    }
    EXPECT_EQ(layout->runs, 1);
}

TEST_F(TwoCanvasFixture, EachKindOfChangeRebuildsItsCanvasAndUploadsWhatDiffers)
{
    RectTransform& aRect = *a->GetGameObject().GetComponent<RectTransform>();
    struct Change
    {
        const char* what;
        std::function<void()> apply;
        bool bottom;                 // the canvas built again: the bottom one (else the top one)
        std::vector<size_t> uploads; // batches whose mesh is uploaded again
    };
    const Change changes[] = {
        {"colour",
         [&] {
             b->SetColor(Color{0.f, 1.f, 0.f, 1.f});
         },
         true,
         {1}},
        {"tint",
         [&] {
             d->SetTint(Color{0.5f, 0.5f, 0.5f, 1.f});
         },
         false,
         {3}},
        {"rectangle", [&] { aRect.SetSizeDelta(Vector2(50.f)); }, true, {0}},
        {"anchors", [&] { aRect.SetAnchors(Vector2(0.f), Vector2(0.2f)); }, true, {0}},
        {"text", [&] { label->SetText("345"); }, false, {4}},
        {"font size", [&] { label->SetFontSize(60.f); }, false, {4}},
        {"fill",
         [&]
         {
             c->SetType(Image::Type::Filled);
             c->SetFillAmount(0.5f);
         },
         true,
         {2}},
        {"object scale", [&] { d->GetTransform().SetLocalScale(Vector3(2.f)); }, false, {3}},
        {"canvas group alpha",
         [&] { b->GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f); },
         true,
         {1}},
        {"reference resolution",
         [&] { top->GetComponent<Canvas>()->SetReferenceResolution(Vector2(540.f, 960.f)); },
         false,
         {3, 4}},
        {"sibling order", [&] { label->GetTransform().SetSiblingIndex(0); }, false, {3, 4}},
    };
    Draw();
    for (const Change& ch : changes)
    {
        const std::vector<uint64_t> before = Versions();
        const int runsBefore = layout->runs;
        ch.apply();
        Draw();
        // The canvas that changed gathers all its batches again, the other none.
        EXPECT_EQ(pass.Rebuilds(), ch.bottom ? 3u : 2u) << ch.what;
        EXPECT_EQ(layout->runs, runsBefore + (ch.bottom ? 0 : 1)) << ch.what;
        const std::vector<uint64_t> after = Versions();
        ASSERT_EQ(after.size(), before.size()) << ch.what;
        for (size_t i = 0; i < after.size(); ++i)
        {
            const bool uploaded = std::find(ch.uploads.begin(), ch.uploads.end(), i) != ch.uploads.end();
            EXPECT_EQ(after[i] != before[i], uploaded) << ch.what << " batch " << i;
        }
        EXPECT_TRUE(SameDrawing(Batches(), FullRebuild())) << ch.what << ": not what a full rebuild draws";
    }
}

TEST_F(TwoCanvasFixture, ActivationParentsAndTheScreenSizeRebuildWhatTheyTouch)
{
    Draw();
    // Hiding the middle graphic joins the two red runs of the bottom canvas into one batch.
    b->GetGameObject().SetActive(false);
    EXPECT_EQ(Draw(), 3u);
    EXPECT_EQ(pass.Rebuilds(), 1u);
    EXPECT_EQ(backend.Items()[0].mesh->indices.size(), 12u);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()));
    // What changes on a hidden object is not drawn: nothing to build until it shows again.
    b->SetColor(Color{0.f, 1.f, 0.f, 1.f});
    b->GetGameObject().GetComponent<RectTransform>()->SetSizeDelta(Vector2(20.f));
    Draw();
    EXPECT_EQ(pass.Rebuilds(), 0u);
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(Draw(), 5u);
    EXPECT_EQ(pass.Rebuilds(), 3u);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()))
        << "shown with the colour and size it got while hidden";
    b->GetGameObject().SetActive(false);
    Draw();

    // A graphic disabled and enabled again: its canvas only.
    d->SetEnabled(false);
    EXPECT_EQ(Draw(), 2u);
    EXPECT_EQ(pass.Rebuilds(), 1u) << "the label alone";
    d->SetEnabled(true);
    EXPECT_EQ(Draw(), 3u);
    EXPECT_EQ(pass.Rebuilds(), 2u);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()));

    // Moving a graphic from one canvas to the other rebuilds both: the bottom's red batch, and
    // the top's red, label and red.
    c->GetTransform().SetParent(&top->GetTransform(), false);
    EXPECT_EQ(Draw(), 4u);
    EXPECT_EQ(pass.Rebuilds(), 4u);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()));

    // Destroying the bottom canvas's last shown graphic leaves it nothing to build.
    world.DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(Draw(), 3u);
    EXPECT_EQ(pass.Rebuilds(), 0u);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()));

    // Another screen size lays out and builds every canvas again.
    const int runsBefore = layout->runs;
    Screen::SetSize(1080, 1920);
    backend.BeginFrame(Color{});
    pass.Draw(world, backend);
    EXPECT_EQ(pass.Rebuilds(), 3u);
    EXPECT_EQ(layout->runs, runsBefore + 1);
    EXPECT_TRUE(SameDrawing(Batches(), FullRebuild()));
    Screen::SetSize(540, 960);
}
