/*
 * Draws the pictures from signed distances, with no image files. A shape is a function from a
 * pixel position to a distance; min joins two shapes, max keeps their overlap, and max with a
 * negated shape cuts it out. Painter lays filled shapes over each other in call order and turns
 * the pixels into a sprite. The icons and switch faces pass their drawing code to UiKit::Cached
 * under a name, which must differ for each picture. Positions are in pixels, with y growing
 * upwards.
 */
#include "Assets/Content/PanelArt.h"

#include "Assets/Content/UiKit.h"

#include "Platform/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace GameContent::PanelArt
{
namespace
{
using Platform::Color;
using Platform::Vector2;

// Signed distances in pixels: negative inside.
float Circle(Vector2 p, Vector2 center, float radius)
{
    return glm::length(p - center) - radius;
}

// The half extents include the rounding. For half (10, 52) and radius 3, a point 10 to the right
// of the centre gives q = (3, -49), hence 3 + 0 - 3 = 0, on the edge.
float Box(Vector2 p, Vector2 center, Vector2 half, float radius)
{
    const Vector2 q = glm::abs(p - center) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// A line with round ends, as thick as twice the radius. The two ends must differ, since their
// squared distance is a divisor.
float Segment(Vector2 p, Vector2 a, Vector2 b, float radius)
{
    const Vector2 ab = b - a;
    // The clamp holds the nearest point between the ends. From (22, 34) to (106, 34), the point
    // (10, 34) gives t = -0.14, held at 0, so it lies 12 from the end and 8 outside a radius of 4.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - a - ab * t) - radius;
}

// Turns the sampled point, not the shape: a shape evaluated at the turned point appears turned the
// opposite way.
Vector2 Rotate(Vector2 p, Vector2 center, float degrees)
{
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    const Vector2 d = p - center;
    return center + Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
}

using Shape = std::function<float(Vector2)>;

// Layers of shapes painted over each other, smoothed over one pixel.
class Painter
{
public:
    Painter(int width, int height, const std::string& name)
        : m_texture(std::make_shared<Platform::Texture>(width, height, name))
    {
        // Starts fully transparent, so whatever no fill touches stays clear.
        m_pixels.assign(static_cast<size_t>(width * height), Color{1.f, 1.f, 1.f, 0.f});
    }

    Painter& Fill(const Shape& shape, const Color& color)
    {
        for (int y = 0; y < m_texture->Height(); ++y)
            for (int x = 0; x < m_texture->Width(); ++x)
            {
                const float cover = std::clamp(0.5f - shape(Vector2(static_cast<float>(x) + 0.5f,
                                                                    static_cast<float>(y) + 0.5f)),
                                               0.f, 1.f) *
                                    color.a;
                // Besides saving work, this keeps the division below from being 0 / 0 where a
                // clear pixel gets no cover.
                if (cover <= 0.f)
                    continue;
                Color& under = m_pixels[static_cast<size_t>(y * m_texture->Width() + x)];
                // Ordinary "over" blending with colours not multiplied by alpha, hence the
                // division. White at cover 0.5 over opaque green with red 0.22 gives alpha 1 and
                // red (0.5 + 0.11) / 1 = 0.61.
                const float alpha = cover + under.a * (1.f - cover);
                auto mix = [&](float top, float bottom)
                { return (top * cover + bottom * under.a * (1.f - cover)) / alpha; };
                // The new colour is complete before it is stored, so all three channels are mixed
                // with the old alpha.
                under = Color{mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), alpha};
            }
        return *this;
    }

    std::shared_ptr<Platform::Sprite> Sprite(const std::string& name)
    {
        for (int y = 0; y < m_texture->Height(); ++y)
            for (int x = 0; x < m_texture->Width(); ++x)
                m_texture->SetPixel(x, y, m_pixels[static_cast<size_t>(y * m_texture->Width() + x)]);
        return Platform::Sprite::Create(m_texture, name);
    }

private:
    std::shared_ptr<Platform::Texture> m_texture;
    std::vector<Color> m_pixels;
};

constexpr int IconSize = 128;
const Vector2 Middle(IconSize * 0.5f);
const Color White{1.f, 1.f, 1.f, 1.f};

} // namespace

std::shared_ptr<Platform::Sprite> Rounded()
{
    return UiKit::RoundedPanel("PanelRounded", 128, 40);
}

std::shared_ptr<Platform::Sprite> Gear()
{
    return UiKit::Cached(
        "IconGear",
        []
        {
            const Shape gear = [](Vector2 p)
            {
                // The bars reach 52 from the centre and the disc 36, so the teeth stand out by 16.
                // One bar makes two opposite teeth.
                float d = Circle(p, Middle, 36.f);
                // Four bars through the middle make the eight teeth.
                for (float angle : {0.f, 45.f, 90.f, 135.f})
                    d = std::min(d, Box(Rotate(p, Middle, angle), Middle, Vector2(10.f, 52.f), 3.f));
                // The hole is cut after the bars are joined, because they cross the centre and
                // would fill it again.
                return std::max(d, -Circle(p, Middle, 17.f));
            };
            return Painter(IconSize, IconSize, "IconGear").Fill(gear, White).Sprite("IconGear");
        });
}

std::shared_ptr<Platform::Sprite> Vibration(bool on)
{
    // The two states need names of their own, or the cache could hand out one for the other.
    const std::string name = on ? "IconVibrationOn" : "IconVibrationOff";
    return UiKit::Cached(
        name,
        [on, name]
        {
            const Shape phone = [](Vector2 p)
            {
                const float frame = std::max(Box(p, Middle, Vector2(20.f, 36.f), 7.f),
                                             -Box(p, Middle, Vector2(12.f, 28.f), 3.f));
                // A distance far outside everything, so the first min replaces it.
                float waves = 1e9f;
                for (float radius : {36.f, 50.f})
                {
                    // Distance to the circle's line less 4 makes a ring 8 thick: radius 50 covers
                    // 46 to 54.
                    const float ring = std::abs(Circle(p, Middle, radius)) - 4.f;
                    // Only the arcs left and right of the phone, not above or below it.
                    waves = std::min(waves, std::max(ring, std::abs(p.y - Middle.y) - 18.f));
                }
                return std::min(frame, waves);
            };
            // With y upwards, this runs from the top left to the bottom right.
            const Vector2 from(22.f, 106.f), to(106.f, 22.f);
            const Shape crossed = [phone, from, to](Vector2 p)
            {
                // The slash keeps a clear gap around it so it reads over the phone.
                const float gapped = std::max(phone(p), -Segment(p, from, to, 11.f));
                // The cut is 11 to each side and the slash 5, leaving 6 clear pixels along both
                // sides. The slash joins after the cut, which would otherwise erase it.
                return std::min(gapped, Segment(p, from, to, 5.f));
            };
            return Painter(IconSize, IconSize, name).Fill(on ? phone : crossed, White).Sprite(name);
        });
}

std::shared_ptr<Platform::Sprite> Sliders()
{
    return UiKit::Cached(
        "IconSliders",
        []
        {
            const Shape sliders = [](Vector2 p)
            {
                float d = 1e9f;
                // Each row holds its height and then its knob's x, the lowest row first.
                const float rows[3][2] = {{34.f, 50.f}, {64.f, 82.f}, {94.f, 42.f}};
                for (const auto& row : rows)
                {
                    d = std::min(d, Segment(p, Vector2(22.f, row[0]), Vector2(106.f, row[0]), 4.f));
                    d = std::min(d, Circle(p, Vector2(row[1], row[0]), 12.f));
                }
                return d;
            };
            return Painter(IconSize, IconSize, "IconSliders").Fill(sliders, White).Sprite("IconSliders");
        });
}

std::shared_ptr<Platform::Sprite> Switch(bool on)
{
    const std::string name = on ? "SwitchOn" : "SwitchOff";
    return UiKit::Cached(
        name,
        [on, name]
        {
            constexpr float Width = 200.f, Height = 100.f, Knob = 40.f;
            const Vector2 middle(Width * 0.5f, Height * 0.5f);
            // The knob's centre sits half a height from the track's end, at x 150 when on and 50
            // when off.
            const Vector2 knob(on ? Width - Height * 0.5f : Height * 0.5f, middle.y);
            const Color track = on ? Color{0.22f, 0.72f, 0.34f, 1.f} : Color{0.70f, 0.72f, 0.78f, 1.f};
            // The order matters: track, then a faint shadow, then the knob. The shadow lies 2
            // pixels lower, so just a sliver shows beneath the knob. The track's radius equals its
            // half height of 48, which makes its ends half circles.
            return Painter(static_cast<int>(Width), static_cast<int>(Height), name)
                .Fill([middle](Vector2 p) { return Box(p, middle, middle - Vector2(2.f), 48.f); }, track)
                .Fill([knob](Vector2 p) { return Circle(p, knob + Vector2(0.f, -2.f), Knob); },
                      Color{0.f, 0.f, 0.f, 0.18f})
                .Fill([knob](Vector2 p) { return Circle(p, knob, Knob); }, White)
                .Sprite(name);
        });
}

std::shared_ptr<Platform::Sprite> Lock()
{
    return UiKit::Cached(
        "IconLock",
        []
        {
            // Rows go bottom to top: the body low, the shackle's arch above it.
            const Shape lock = [](Vector2 p)
            {
                const float body = Box(p, Vector2(64.f, 46.f), Vector2(40.f, 32.f), 9.f);
                const float ring = std::abs(Circle(p, Vector2(64.f, 80.f), 26.f)) - 8.f;
                // Keeps the ring from y 70 upwards. The body's top is at 78, so the shackle's legs
                // overlap it by 8 and no gap shows.
                const float shackle = std::max(ring, 70.f - p.y);
                // The round part covers y 43 to 61 and the slot below it 26 to 50, so they merge
                // into one hole.
                const float keyhole = std::min(Circle(p, Vector2(64.f, 52.f), 9.f),
                                               Box(p, Vector2(64.f, 38.f), Vector2(4.f, 12.f), 2.f));
                // Body and shackle are joined first, then the keyhole is cut through the whole.
                return std::max(std::min(body, shackle), -keyhole);
            };
            return Painter(IconSize, IconSize, "IconLock").Fill(lock, White).Sprite("IconLock");
        });
}
} // namespace GameContent::PanelArt
