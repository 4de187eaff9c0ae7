/*
 * Builds RGBA8 images, either by decoding encoded bytes or by painting patterns pixel by pixel.
 * Each texture takes an id from one shared pool when constructed and releases it when destroyed,
 * which is how a watching backend learns what GPU objects to free. Loading runs from file to bytes
 * to decoder to a flipped copy, while the patterns go through SetPixel.
 */
#include "Platform/Render/Texture.h"

#include "Platform/Core/Check.h"
#include "Platform/Render/ResourceIds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

// Static: the decoder's functions stay private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace Platform
{
namespace
{
// Never destroyed: textures held by statics are released during static destruction.
ResourceIds& TextureIds()
{
    static ResourceIds* ids = new ResourceIds;
    return *ids;
}
uint8_t ToByte(float v)
{
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
} // namespace

// Sizes below 1 become 1, so there is at least one pixel, and the fill of 255 makes a new image
// opaque white. The buffer size reads m_width and m_height, so they must stay declared before
// m_pixels.
Texture::Texture(int width, int height, std::string name)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_name(std::move(name)),
      m_id(TextureIds().Next()),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255)
{
}

Texture::~Texture()
{
    TextureIds().Release(m_id);
}

std::vector<uint32_t> Texture::TakeReleased()
{
    return TextureIds().TakeReleased();
}

void Texture::WatchReleased(bool watching)
{
    TextureIds().Watch(watching);
}

void Texture::SetPixel(int x, int y, const Color& c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    // A pending painter has to run first, or it would later paint over this pixel. The version is
    // not raised here; that is left to MarkChanged.
    PaintNow();
    // Four bytes per pixel, row by row: in a texture 4 wide, (2, 1) starts at byte 24.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    m_pixels[i] = ToByte(c.r);
    m_pixels[i + 1] = ToByte(c.g);
    m_pixels[i + 2] = ToByte(c.b);
    m_pixels[i + 3] = ToByte(c.a);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    PLATFORM_CHECK_DATA(file.good(), "cannot open image \"" + path + "\"", nullptr);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return Decode(bytes.data(), bytes.size(), path);
}

std::shared_ptr<Texture> Texture::Decode(const uint8_t* bytes, size_t size, std::string name)
{
    // The upper limit is there because the decoder takes its length as an int.
    PLATFORM_CHECK_DATA(bytes && size > 0 && size <= static_cast<size_t>(INT32_MAX),
                        "image \"" + name + "\" is empty or too large", nullptr);
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the row size below relies on.
    stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
    PLATFORM_CHECK_DATA(decoded, "cannot decode image \"" + name + "\": " + stbi_failure_reason(), nullptr);
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    // Files store the top row first; textures keep row 0 at the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    // In an image 3 rows high, file row 0 lands in texture row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(texture->m_pixels.data() + static_cast<size_t>(height - 1 - y) * row,
                    decoded + static_cast<size_t>(y) * row, row);
    stbi_image_free(decoded);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White()
{
    // Made on the first call and shared by every caller, so an edit to its pixels would show
    // everywhere it is used.
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, "White");
    return white;
}

std::shared_ptr<Texture> Texture::Checker(int size, int cells, const Color& a, const Color& b)
{
    auto t = std::make_shared<Texture>(size, size, "Checker");
    // Both limits avoid a division by zero. The division truncates: size 10 with 4 cells gives
    // squares of 2 pixels, so 5 fit across.
    const int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < t->Height(); ++y)
        for (int x = 0; x < t->Width(); ++x)
            t->SetPixel(x, y, ((x / cell + y / cell) % 2) ? b : a);
    t->SetSmooth(false);
    return t;
}

std::shared_ptr<Texture> Texture::Stripes(int size, int bands, const Color& a, const Color& b)
{
    auto t = std::make_shared<Texture>(size, size, "Stripes");
    // Doubled because each colour gets its own `bands`: size 64 with 4 bands makes stripes 8
    // pixels high, starting with `a` at the bottom.
    const int band = std::max(1, size / std::max(1, bands * 2));
    for (int y = 0; y < t->Height(); ++y)
        for (int x = 0; x < t->Width(); ++x)
            t->SetPixel(x, y, ((y / band) % 2) ? b : a);
    return t;
}

std::shared_ptr<Texture> Texture::RoundedSquare(int size, int radius)
{
    auto t = std::make_shared<Texture>(size, size, "RoundedSquare");
    const float n = static_cast<float>(t->Width());
    // Half the side is the largest radius that fits; size 64 with radius 100 uses 32, a full
    // circle.
    const float r = std::clamp(static_cast<float>(radius), 0.f, n * 0.5f);
    for (int y = 0; y < t->Height(); ++y)
        for (int x = 0; x < t->Width(); ++x)
        {
            // Distance outside the square shrunk by the radius, less the radius: < 0 inside.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Non-zero only within r of a side: with n 64 and r 16, px 0.5 gives 15.5 and px 32.5
            // gives 0.
            const float dx = std::max(std::max(r - px, px - (n - r)), 0.f);
            const float dy = std::max(std::max(r - py, py - (n - r)), 0.f);
            const float d = std::sqrt(dx * dx + dy * dy) - r;
            // Alpha is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel
            // outside.
            t->SetPixel(x, y, Color{1.f, 1.f, 1.f, std::clamp(0.5f - d, 0.f, 1.f)});
        }
    return t;
}

const std::shared_ptr<Texture>& Texture::SoftDot()
{
    static const std::shared_ptr<Texture> dot = []
    {
        const int n = 32;
        auto t = std::make_shared<Texture>(n, n, "SoftDot");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                // Pixel centres map to -1..1 symmetrically: x 0 gives -0.96875 and x 31 gives
                // 0.96875.
                const float dx = (static_cast<float>(x) + 0.5f) / n * 2.f - 1.f;
                const float dy = (static_cast<float>(y) + 0.5f) / n * 2.f - 1.f;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = std::clamp(1.f - d, 0.f, 1.f);
                // A smoothstep curve, flat at both ends so neither centre nor rim shows an edge:
                // 0.25 becomes about 0.16, 0.5 stays 0.5.
                t->SetPixel(x, y, Color{1.f, 1.f, 1.f, a * a * (3.f - 2.f * a)});
            }
        return t;
    }();
    return dot;
}
} // namespace Platform
