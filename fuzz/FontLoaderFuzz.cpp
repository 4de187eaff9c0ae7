// libFuzzer target: the font loader (FreeType and the glyph atlas baked from it) on arbitrary
// bytes; a font that loads must lay text out within its atlas.
#include "Platform/Render/Font.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    const auto font = Platform::Font::FromBytes(std::span<const uint8_t>(data, size), "fuzz");
    if (!font)
        return 0;
    const Platform::TextLayout layout = font->Layout("Level 12 \xC3\xA9 Tap!\nSHOP", 40.f, 120.f, 0.5f);
    for (const Platform::GlyphQuad& q : layout.quads)
        if (!(q.uvMin.x >= 0.f && q.uvMax.x <= 1.f && q.uvMin.y >= 0.f && q.uvMax.y <= 1.f))
            __builtin_trap();
    return 0;
}
