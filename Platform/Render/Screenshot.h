#pragma once
// Saves a picture as a PNG file.
#include "Platform/Render/RenderBackend.h"

#include <string>

namespace Platform
{
namespace Screenshot
{
/// False (error logged) when the picture is empty or the file cannot be written.
bool SavePng(const Picture& picture, const std::string& path);
} // namespace Screenshot
} // namespace Platform
