#pragma once
// Colours written as in HTML: "#RGB", "#RRGGBB" or "#RRGGBBAA" (channels over 255).
#include "Platform/Core/Math.h"

#include <optional>
#include <string_view>

namespace Quenlo::Meta::Collectibles
{
std::optional<Platform::Color> ParseHtmlColor(std::string_view text);
} // namespace Quenlo::Meta::Collectibles
