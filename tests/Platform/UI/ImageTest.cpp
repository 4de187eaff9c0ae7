#include "Platform/UI/Image.h"
#include "UiFixture.h"

#include <vector>

using namespace Platform;

namespace
{
struct Quad
{
    Vector2 min, max, uvMin, uvMax;
};

// The quads AddQuad wrote, four vertices each.
std::vector<Quad> QuadsOf(const Mesh& mesh)
{
    std::vector<Quad> quads;
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
        quads.push_back(Quad{Vector2(mesh.vertices[i].position), Vector2(mesh.vertices[i + 2].position),
                             mesh.vertices[i].uv, mesh.vertices[i + 2].uv});
    return quads;
}
} // namespace

TEST_F(UiFixture, SlicedImageCornersKeepTheirSizeWhileTheMiddleStretches)
{
    // A 32 x 32 sprite with borders left 4, bottom 8, right 12, top 6 pixels.
    auto sprite = Sprite::Create(std::make_shared<Texture>(32, 32));
    sprite->SetBorder(Vector4(4.f, 8.f, 12.f, 6.f));
    GameObject& o =
        Child("Panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    Image& image = o.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(Image::Type::Sliced);

    struct Case
    {
        UiRect rect; // screen pixels
        float scale; // canvas scale factor
        float borderScale;
        Vector4 borders; // expected on screen: left, bottom, right, top
        size_t quads;
    };
    const Case cases[] = {
        {{{0, 0}, {200, 100}}, 1.f, 1.f, {4, 8, 12, 6}, 9},
        {{{50, 20}, {650, 420}}, 1.f, 1.f, {4, 8, 12, 6}, 9},
        {{{0, 0}, {200, 100}}, 0.5f, 1.f, {2, 4, 6, 3}, 9},
        {{{0, 0}, {200, 100}}, 1.f, 2.f, {8, 16, 24, 12}, 9},
        // Too small for both borders: they shrink together, keeping their ratio, and no middle is left.
        {{{0, 0}, {8, 7}}, 1.f, 1.f, {2, 4, 6, 3}, 4},
    };
    for (const Case& k : cases)
    {
        image.SetBorderScale(k.borderScale);
        Mesh mesh;
        image.Populate(mesh, k.rect, 1.f, k.scale);
        const std::vector<Quad> q = QuadsOf(mesh);
        ASSERT_EQ(q.size(), k.quads);
        const Quad& lowerLeft = q.front();
        const Quad& upperRight = q.back();
        EXPECT_EQ(lowerLeft.min, k.rect.min);
        EXPECT_NEAR(lowerLeft.max.x - lowerLeft.min.x, k.borders.x, 1e-4f);
        EXPECT_NEAR(lowerLeft.max.y - lowerLeft.min.y, k.borders.y, 1e-4f);
        EXPECT_EQ(upperRight.max, k.rect.max);
        EXPECT_NEAR(upperRight.max.x - upperRight.min.x, k.borders.z, 1e-4f);
        EXPECT_NEAR(upperRight.max.y - upperRight.min.y, k.borders.w, 1e-4f);
        if (k.quads == 9)
        {
            EXPECT_NEAR(q[4].max.x - q[4].min.x, k.rect.Size().x - k.borders.x - k.borders.z, 1e-4f);
        }
        // The texture is cut at the borders whatever the drawn size.
        EXPECT_NEAR(lowerLeft.uvMax.x, 4.f / 32.f, 1e-6f);
        EXPECT_NEAR(lowerLeft.uvMax.y, 8.f / 32.f, 1e-6f);
        EXPECT_NEAR(upperRight.uvMin.x, 20.f / 32.f, 1e-6f);
        EXPECT_NEAR(upperRight.uvMin.y, 26.f / 32.f, 1e-6f);
    }

    image.SetBorderScale(1.f);
    image.SetFillCenter(false);
    Mesh frame;
    image.Populate(frame, UiRect{{0, 0}, {200, 100}}, 1.f, 1.f);
    EXPECT_EQ(QuadsOf(frame).size(), 8u);
}
