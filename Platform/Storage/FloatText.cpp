#include "Platform/Storage/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Platform::FloatText
{
std::string Shortest(float value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char text[32];
    // Nine significant digits always read back exactly; try fewer first.
    for (int digits = 1; digits <= 9; ++digits)
    {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return text;
}
} // namespace Platform::FloatText
