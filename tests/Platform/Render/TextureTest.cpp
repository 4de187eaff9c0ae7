/*
 * Checks that Texture turns image files and one generated shape into RGBA bytes. Two tests write
 * their input into a temporary directory and hand the path to Texture::Load, which gives a
 * texture, or null plus a log message. The third reads the alpha of a generated rounded square.
 * Pixels are four bytes each, in rows from the bottom up.
 */
#include "Platform/Render/Texture.h"
#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace Platform;

TEST(TextureTest, APngLoadsWithItsSizeAndPixelsBottomRowFirst)
{
    TempDir dir;
    // 3 x 2, top row red, green, blue; bottom row half-transparent white, black, grey.
    const std::vector<uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                       255, 255, 255, 128, 0, 0,   0, 255, 100, 100, 100, 255};
    const std::string path = dir.File("icon.png");
    // The last argument is the row stride in bytes: 3 pixels of 4 channels, so 12.
    ASSERT_NE(stbi_write_png(path.c_str(), 3, 2, 4, rgba.data(), 3 * 4), 0);

    const std::shared_ptr<Texture> t = Texture::Load(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Width(), 3);
    EXPECT_EQ(t->Height(), 2);
    EXPECT_EQ(t->Name(), path);
    const std::vector<uint8_t>& p = t->Pixels();
    ASSERT_EQ(p.size(), 24u);
    // Row 0 (v = 0) is the file's bottom row.
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 12),
              std::vector<uint8_t>(rgba.begin() + 12, rgba.end()));
    EXPECT_EQ(std::vector<uint8_t>(p.begin() + 12, p.end()),
              std::vector<uint8_t>(rgba.begin(), rgba.begin() + 12));
}

TEST(TextureTest, AMissingOrBrokenImageGivesNoneAndSaysWhy)
{
    TempDir dir;
    const std::string broken = dir.File("broken.png");
    {
        // The inner block closes the stream, so the bytes are on disk before Load reads them.
        std::ofstream out(broken, std::ios::binary);
        // A correct PNG signature followed by plain text, so the file opens but decoding has to
        // fail.
        out << "\x89PNG\r\n\x1a\nnot really a picture";
    }
    const std::string empty = dir.File("empty.png");
    // Opening for output and closing at once leaves a file of zero bytes, which has its own
    // message.
    std::ofstream(empty, std::ios::binary).close();
    struct Case
    {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {dir.File("absent.png"), "cannot open image"}, {broken, "cannot decode image"}, {empty, "is empty"}};
    for (const Case& k : cases)
    {
        Log::Capture log;
        EXPECT_EQ(Texture::Load(k.path), nullptr) << k.path;
        EXPECT_TRUE(log.Contains(k.says)) << k.path;
        EXPECT_TRUE(log.Contains(k.path)) << k.path;
    }
}

TEST(TextureTest, ARoundedSquareIsClearOnlyBeyondItsCorners)
{
    const std::shared_ptr<Texture> t = Texture::RoundedSquare(32, 12);
    auto alpha = [&](int x, int y)
    { return t->Pixels()[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4 + 3]; };
    // With a corner arc of radius 12 centred near (12, 12), pixel (2, 2) lies about 13.4 away and
    // is clear, while (6, 6) below lies about 7.8 away and is solid.
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {2, 2}})
        EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
    // Edges between the corners, the middle and just inside a corner's arc are solid.
    for (const auto& [x, y] : {std::pair{16, 0}, {0, 16}, {31, 16}, {16, 31}, {16, 16}, {6, 6}})
        EXPECT_EQ(alpha(x, y), 255) << x << "," << y;
}
