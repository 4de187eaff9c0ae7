/*
 * Checks font loading and text layout. A missing file and a file with the wrong content both give
 * a null font and a log entry. The layout test needs a real font and is skipped where the default
 * one can't be loaded.
 */
#include "Platform/Render/Font.h"
#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(FontTest, UnreadableFontLogsAndGivesNone)
{
    Log::Capture capture;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    const TempDir dir;
    const std::string garbage = dir.File("not-a-font.ttf");
    TempDir::WriteText(garbage, "definitely not a TrueType file");
    EXPECT_EQ(Font::Load(garbage), nullptr);
    EXPECT_EQ(capture.Count("Font: cannot read"), 2u);
}

TEST(FontTest, LayoutWrapsBetweenWordsAndAligns)
{
    const std::shared_ptr<Font> font = Font::Load(Font::DefaultPath());
    if (!font)
        GTEST_SKIP() << "no font at " << Font::DefaultPath();
    const TextLayout one = font->Layout("Tap me to win", 40.f, 0.f, 0.f);
    ASSERT_EQ(one.quads.size(), 10u); // spaces draw nothing
    EXPECT_NEAR(one.size.y, font->LineHeight(40.f), 1e-3f);

    // At 60% of the one-line width the text needs two lines, yet it keeps its 10 glyphs.
    const float width = one.size.x * 0.6f;
    const TextLayout wrapped = font->Layout("Tap me to win", 40.f, width, 0.f);
    EXPECT_EQ(wrapped.quads.size(), 10u);
    EXPECT_NEAR(wrapped.size.y, 2.f * font->LineHeight(40.f), 1e-3f);
    for (const GlyphQuad& q : wrapped.quads)
        EXPECT_LE(q.max.x, width + 1.f);

    // Right alignment pushes each line to the box's right edge.
    const TextLayout right = font->Layout("a\nlonger line", 40.f, 0.f, 1.f);
    ASSERT_FALSE(right.quads.empty());
    // The first quad is the lone "a", which would sit near x = 0 if aligned left.
    EXPECT_GT(right.quads.front().min.x, right.size.x * 0.7f);
    // Code points outside the atlas draw as '?', not nothing.
    EXPECT_EQ(font->Layout("\xE2\x82\xAC", 40.f, 0.f, 0.f).quads.size(), 1u);
}
