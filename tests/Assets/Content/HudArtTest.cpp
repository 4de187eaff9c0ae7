// The pointer's pins point where their index says: of four, right, up, left and down.
#include "Assets/Content/HudArt.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

namespace
{
float Alpha(const Platform::Texture& t, int x, int y)
{
    return static_cast<float>(t.Pixels()[static_cast<size_t>((y * t.Width() + x) * 4 + 3)]) / 255.f;
}
} // namespace

TEST(HudArt, EachPinPointsItsWayAndOnlyThatWay)
{
    const auto pins = HudArt::PointerPins(4);
    ASSERT_EQ(pins.size(), 4u);
    const Platform::Texture& first = *pins[0]->GetTexture();
    const int n = first.Width(), c = n / 2, edge = n * 6 / 100;
    // Just inside each side's middle: only the pin's own tip reaches there.
    const int sides[4][2] = {{n - 1 - edge, c}, {c, n - 1 - edge}, {edge, c}, {c, edge}};
    for (size_t pin = 0; pin < pins.size(); ++pin)
        for (size_t side = 0; side < 4; ++side)
        {
            const float alpha = Alpha(*pins[pin]->GetTexture(), sides[side][0], sides[side][1]);
            if (side == pin)
                EXPECT_GT(alpha, 0.5f) << "pin " << pin;
            else
                EXPECT_EQ(alpha, 0.f) << "pin " << pin << ", side " << side;
        }
}
