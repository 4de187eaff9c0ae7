#pragma once
// An RGBA8 image the renderer samples. Rows go bottom to top (row 0 is v = 0). Wraps by repeat.
#include "Platform/Core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Texture
{
public:
    Texture(int width, int height, std::string name = "Texture");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Name() const { return m_name; }
    uint32_t Id() const { return m_id; }
    uint64_t Version() const { return m_version; }
    bool Smooth() const { return m_smooth; }
    void SetSmooth(bool smooth) { m_smooth = smooth; }

    std::vector<uint8_t>& Pixels()
    {
        PaintNow();
        return m_pixels;
    }
    const std::vector<uint8_t>& Pixels() const
    {
        PaintNow();
        return m_pixels;
    }
    void SetPixel(int x, int y, const Color& c);
    /// Leaves the pixels to `painter`, run when they are first read or written (a picture that
    /// may never be shown costs nothing until it is). Its pixels are the texture's first content,
    /// so it need not call MarkChanged.
    void PaintOnFirstUse(std::function<void(Texture&)> painter) { m_painter = std::move(painter); }
    /// Call after editing Pixels() so the backend uploads the image again.
    void MarkChanged() { ++m_version; }

    /// Ids of textures destroyed since the last call, kept only while a backend watches.
    static std::vector<uint32_t> TakeReleased();
    static void WatchReleased(bool watching);

    /// An image file (PNG, also JPEG, BMP, TGA) as RGBA; nullptr with a logged error naming the
    /// file and the reason when it is missing or cannot be decoded.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Encoded image bytes, as Load does; `name` names the source in the error.
    static std::shared_ptr<Texture> Decode(const uint8_t* bytes, size_t size, std::string name);

    /// One white pixel: what untextured materials sample.
    static const std::shared_ptr<Texture>& White();
    /// Two-colour checker of `cells` x `cells` squares.
    static std::shared_ptr<Texture> Checker(int size, int cells, const Color& a, const Color& b);
    /// Horizontal bands (along v), `bands` of each colour: a conveyor belt's look.
    static std::shared_ptr<Texture> Stripes(int size, int bands, const Color& a, const Color& b);
    /// A white square with rounded corners of `radius` pixels (soft by one pixel), transparent
    /// outside: with borders of `radius` it nine-slices into panels and buttons of any size.
    static std::shared_ptr<Texture> RoundedSquare(int size, int radius);
    /// A soft round dot, white with alpha falling off to the edge: particles and glows.
    static const std::shared_ptr<Texture>& SoftDot();

private:
    void PaintNow() const
    {
        if (!m_painter)
            return;
        const std::function<void(Texture&)> painter = std::move(m_painter);
        m_painter = nullptr;
        // Textures are made on the heap, never as const objects: painting a const one is sound.
        painter(const_cast<Texture&>(*this));
    }

    int m_width;
    int m_height;
    std::string m_name;
    uint32_t m_id;
    uint64_t m_version = 1;
    bool m_smooth = true;
    std::vector<uint8_t> m_pixels;
    mutable std::function<void(Texture&)> m_painter; // set until the first use of the pixels
};
} // namespace Platform
