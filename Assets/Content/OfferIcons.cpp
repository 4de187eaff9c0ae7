/*
 * Paints two icons pixel by pixel from signed distances, so no image file is needed. Video and
 * Loading each hand UiKit::Cached a name and a painter; the painter calls Paint, which asks a
 * shape function for the alpha at each pixel of a white texture. The shape functions measure from
 * the centre of the square in pixels, and Cover turns their distances into soft-edged alpha.
 */
#include "Assets/Content/OfferIcons.h"

#include "Assets/Content/UiKit.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
using Platform::Color;
using Platform::Texture;

constexpr int Size = 128;
using Platform::Math::Pi;

// Coverage from a signed distance (negative inside), soft over one pixel.
float Cover(float distance)
{
    // A pixel centre right on the edge gets 0.5; half a pixel inside gives 1, half a pixel outside
    // gives 0.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

float RoundedBox(float x, float y, float half, float radius)
{
    // Measured from the inner square that remains once the radius is taken off. With half 60 and
    // radius 22, the point (60, 0) gives qx = 22 and qy = -38, so the result is 22 + 0 - 22 = 0,
    // on the edge.
    const float qx = std::abs(x) - (half - radius), qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// A triangle pointing right with its centre in the middle: corners (-16, ±27.7) and (32, 0).
float Play(float x, float y)
{
    const float left = -x - 16.f;
    const float slanted = x * 0.5f + std::abs(y) * 0.866f - 16.f;
    return std::max(left, slanted);
}

std::shared_ptr<Platform::Sprite> Paint(const char* name, const std::function<float(float, float)>& alpha)
{
    auto texture = std::make_shared<Texture>(Size, Size, name);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
        {
            // The half pixel samples pixel centres, so coordinates run from -63.5 to 63.5 and the
            // shapes stay symmetrical.
            const float px = float(x) + 0.5f - Size * 0.5f, py = float(y) + 0.5f - Size * 0.5f;
            texture->SetPixel(x, y, Color{1.f, 1.f, 1.f, alpha(px, py)});
        }
    texture->MarkChanged();
    return Platform::Sprite::Create(texture, name);
}
} // namespace

namespace OfferIcons
{
std::shared_ptr<Platform::Sprite> Video()
{
    return UiKit::Cached("OfferVideoIcon",
                         []
                         {
                             return Paint("OfferVideoIcon",
                                          [](float x, float y)
                                          {
                                              // A frame 8 pixels thick with the play sign cut out of its
                                              // middle.
                                              const float outer = RoundedBox(x, y, 60.f, 22.f);
                                              const float inner = RoundedBox(x, y, 50.f, 14.f);
                                              // Negating the inner distance keeps only what lies
                                              // outside the inner box, leaving the band between 50
                                              // and 60.
                                              const float frame = std::max(outer, -inner);
                                              return std::max(Cover(frame), Cover(Play(x, y)));
                                          });
                         });
}

std::shared_ptr<Platform::Sprite> Loading()
{
    return UiKit::Cached("OfferLoadingIcon",
                         []
                         {
                             return Paint("OfferLoadingIcon",
                                          [](float x, float y)
                                          {
                                              // Eight dots on a ring, fading round it like a spinner's trail.
                                              float best = 0.f;
                                              for (int i = 0; i < 8; ++i)
                                              {
                                                  const float angle = Pi * 0.5f - float(i) * Pi / 4.f;
                                                  const float dx = x - 40.f * std::cos(angle),
                                                              dy = y - 40.f * std::sin(angle);
                                                  const float dot = Cover(std::hypot(dx, dy) - 11.f);
                                                  // Alpha drops from 1 for the first dot to 0.23 for
                                                  // the eighth. Neighbouring centres are about 30.6
                                                  // apart and the dots 22 wide, so they never overlap.
                                                  best = std::max(best, dot * (1.f - float(i) * 0.11f));
                                              }
                                              return best;
                                          });
                         });
}
} // namespace OfferIcons
