/*
 * Checks that a picture's size and pixel data agree, then writes it as a PNG, logging failures.
 */
#include "Platform/Render/Screenshot.h"

#include "Platform/Core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#include <stb_image_write.h>

namespace Platform
{
bool Screenshot::SavePng(const Picture& picture, const std::string& path)
{
    // Widened before multiplying so large sizes don't overflow int; 540 by 960 needs 2073600
    // bytes.
    const size_t expected = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected)
    {
        Log::Error("Screenshot: nothing to save to '" + path + "'");
        return false;
    }
    // The last argument is the row length in bytes, with no padding.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4))
    {
        Log::Error("Screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}
} // namespace Platform
