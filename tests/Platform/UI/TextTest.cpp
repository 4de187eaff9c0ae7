/*
 * Checks the font size that best fit chooses for a given box. SizeFor's answer is tested against a
 * separate layout of the same text at that size, so no exact sizes depending on the font's
 * measurements are written down.
 */
#include "Platform/UI/Text.h"
#include "UiFixture.h"

using namespace Platform;

namespace
{
bool FitsAt(const Text& text, float size, Vector2 box)
{
    // A width of 0 asks for no wrapping. The widest line is checked even when wrapping is on,
    // because a single word can be wider than the wrap width.
    const TextLayout layout = text.GetFont()->Layout(text.GetText(), size, text.Wrap() ? box.x : 0.f, 0.f);
    return layout.widestLine <= box.x && layout.size.y <= box.y;
}
} // namespace

TEST_F(UiFixture, BestFitPicksTheLargestSizeThatFits)
{
    GameObject& o =
        Child("Label", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f});
    Text& text = o.AddComponent<Text>();
    ASSERT_TRUE(text.GetFont()) << "the default font is needed";
    // 25 lies outside the 30..50 range used at the end, so the last check can tell the plain font
    // size from a clamped one.
    text.SetFontSize(25.f);
    struct Case
    {
        const char* text;
        bool wrap;
        Vector2 box;
        float minSize, maxSize;
    };
    const Case cases[] = {
        {"Not ready yet", true, {600.f, 120.f}, 30.f, 50.f},          // fits at the maximum
        {"Not ready yet", false, {200.f, 120.f}, 10.f, 80.f},         // width decides
        {"Not ready yet", true, {600.f, 40.f}, 10.f, 80.f},           // height decides
        {"Level 12\nTap to start", true, {600.f, 120.f}, 10.f, 90.f}, // two lines
        {"Supercalifragilistic", true, {150.f, 400.f}, 8.f, 90.f},    // one word wider than the wrap
    };
    for (const Case& k : cases)
    {
        text.SetText(k.text);
        text.SetWrap(k.wrap);
        text.SetBestFit(true, k.minSize, k.maxSize);
        const float size = text.SizeFor(k.box);
        EXPECT_GE(size, k.minSize) << k.text;
        EXPECT_LE(size, k.maxSize) << k.text;
        EXPECT_TRUE(FitsAt(text, size, k.box)) << k.text << " at " << size;
        if (size < k.maxSize)
        {
            // One unit more must fail, which puts the choice within one unit of the largest
            // fitting size. At the maximum this is skipped, as a larger size might well fit.
            EXPECT_FALSE(FitsAt(text, size + 1.f, k.box)) << k.text << " would fit at " << size + 1.f;
        }
    }
    // Nothing fits: the minimum. Best fit off: the font size.
    text.SetText("Much too long a message for so small a box");
    text.SetBestFit(true, 30.f, 50.f);
    EXPECT_EQ(text.SizeFor({40.f, 20.f}), 30.f);
    text.SetBestFit(false, 30.f, 50.f);
    EXPECT_EQ(text.SizeFor({600.f, 120.f}), 25.f);
}
