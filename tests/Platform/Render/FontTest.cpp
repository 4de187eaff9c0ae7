/*
 * Loads fonts from good, missing and damaged files, checks the returned pointer against the number
 * of read failures logged, and lays text out with the fonts that load. Tests that need a real font
 * skip when its file is absent. The default font path is static state shared between tests, so the
 * test that changes it holds a guard that sets the built-in path again when it ends.
 */
#include "Platform/Render/Font.h"
#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sys/stat.h>

using namespace Platform;

TEST(FontTest, UnreadableFontLogsAndGivesNone)
{
    // One capture spans both loads, the missing file and the garbage one, hence the count of two
    // at the end.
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

    // At 60% of the unwrapped width the text cannot fit on one line, and the expected height is
    // exactly two.
    const float width = one.size.x * 0.6f;
    const TextLayout wrapped = font->Layout("Tap me to win", 40.f, width, 0.f);
    EXPECT_EQ(wrapped.quads.size(), 10u);
    EXPECT_NEAR(wrapped.size.y, 2.f * font->LineHeight(40.f), 1e-3f);
    for (const GlyphQuad& q : wrapped.quads)
        EXPECT_LE(q.max.x, width + 1.f);

    // Right alignment pushes each line to the box's right edge.
    const TextLayout right = font->Layout("a\nlonger line", 40.f, 0.f, 1.f);
    ASSERT_FALSE(right.quads.empty());
    // The first quad is the lone "a". The box is as wide as the longer line, so left alignment
    // would put that quad near 0.
    EXPECT_GT(right.quads.front().min.x, right.size.x * 0.7f);
    // Code points outside the atlas draw as '?', not nothing.
    EXPECT_EQ(font->Layout("\xE2\x82\xAC", 40.f, 0.f, 0.f).quads.size(), 1u);
}

namespace
{
std::string Cut(const std::string& bytes, size_t size)
{
    return bytes.substr(0, std::min(size, bytes.size()));
}

// Every 97th byte from `from` on set to 0xFF: table offsets, lengths and glyph data go wild.
std::string Garbled(std::string bytes, size_t from)
{
    // With `from` at 20 this overwrites bytes 20, 117, 214 and so on; a start past the end changes
    // nothing.
    for (size_t i = from; i < bytes.size(); i += 97)
        bytes[i] = '\xFF';
    return bytes;
}

// Works from its destructor, so the path is reset even when a failed ASSERT returns early.
struct RestoreDefaultFont
{
    ~RestoreDefaultFont() { Font::SetDefaultPath(Font::BuiltInPath); }
};
} // namespace

// A folder, a pipe, a cut or garbled font: no crash, no hang, at most one line, and a font that
// does come back lays text out.
TEST(FontTest, AFontFileThatIsNotWholeGivesOneLineOrAFontThatLaysOut)
{
    const std::string real = TempDir::ReadText(Font::BuiltInPath);
    if (real.empty())
        GTEST_SKIP() << "no font at " << Font::BuiltInPath;
    const TempDir dir;
    std::filesystem::create_directory(dir.File("folder.ttf"));
    // Opening a pipe that has no writer normally blocks, so this case also checks that loading
    // returns at all.
    ASSERT_EQ(::mkfifo(dir.File("pipe.ttf").c_str(), 0600), 0);
    struct Case
    {
        const char* name;
        std::string bytes; // written to a file of the name; empty: the name is already there
    };
    const Case cases[] = {
        {"folder.ttf", ""},
        {"pipe.ttf", ""},
        {"header.ttf", Cut(real, 12)},
        {"tables.ttf", Cut(real, 400)},
        {"half.ttf", Cut(real, real.size() / 2)},
        {"last-byte.ttf", Cut(real, real.size() - 1)},
        {"garbled-directory.ttf", Garbled(real, 20)},
        {"garbled-glyphs.ttf", Garbled(real, real.size() / 3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The folder and the pipe already exist under their names, and writing to the pipe would
        // block with no reader.
        if (!c.bytes.empty())
            TempDir::WriteText(dir.File(c.name), c.bytes);
        Log::Capture capture;
        const std::shared_ptr<Font> font = Font::Load(dir.File(c.name));
        if (font)
        {
            for (const GlyphQuad& q : font->Layout("Level 12 \xC3\xA9", 40.f, 0.f, 0.f).quads)
            {
                EXPECT_TRUE(q.uvMin.x >= 0.f && q.uvMax.x <= 1.f && q.uvMin.y >= 0.f && q.uvMax.y <= 1.f);
                EXPECT_TRUE(std::isfinite(q.min.x) && std::isfinite(q.max.y));
            }
        }
        // Either result passes, but the log must agree with it: silence with a font, one line
        // without.
        EXPECT_EQ(capture.Count("Font: cannot read"), font ? 0u : 1u);
    }
}

TEST(FontTest, AFontThatCannotBeReadGivesOneLineAndTheBuiltInFont)
{
    const std::shared_ptr<Font> builtIn = Font::Load(Font::BuiltInPath);
    if (!builtIn)
        GTEST_SKIP() << "no font at " << Font::BuiltInPath;
    RestoreDefaultFont restore;
    const TempDir dir;
    std::filesystem::create_directory(dir.File("folder.ttf"));
    for (const std::string& asked : {dir.File("folder.ttf"), dir.File("missing.ttf")})
    {
        // A fresh capture each round shows that the second bad path is tried and logged anew.
        Log::Capture capture;
        Font::SetDefaultPath(asked);
        const std::shared_ptr<Font> font = Font::Default();
        ASSERT_NE(font, nullptr) << asked;
        EXPECT_EQ(capture.Count("Font: cannot read"), 1u) << asked;
        // Equal text widths stand as evidence that the fallback is the built-in font.
        EXPECT_EQ(font->Layout("Tap me", 40.f, 0.f, 0.f).size.x,
                  builtIn->Layout("Tap me", 40.f, 0.f, 0.f).size.x);
    }
}
