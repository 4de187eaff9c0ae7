#include "Assets/Quenlo/Collectibles/ExtensionMethodsDouble.h"

#include <cmath>
#include <cstdio>

namespace Quenlo::Meta::Collectibles
{
std::string ExtensionMethodsDouble::ToShortString(double value)
{
    if (!(value >= 1))
        return "0";
    if (std::isinf(value))
        return "Inf";
    // The whole number without separators (up to 309 digits for the largest double).
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    const std::string digits = buffer;
    const size_t n = digits.size();
    if (n < 4)
        return digits;
    // The first three digits, with the point after the leading group when it is shorter.
    const size_t lead = n % 3;
    std::string shown =
        lead > 0 ? digits.substr(0, lead) + "." + digits.substr(lead, 3 - lead) : digits.substr(0, 3);
    const size_t k = (n - 1) / 3;
    if (k < StringUnits.size())
        return shown + StringUnits[k];
    const size_t j = k - StringUnits.size();
    shown += static_cast<char>('a' + j / 26);
    shown += static_cast<char>('a' + j % 26);
    return shown;
}
} // namespace Quenlo::Meta::Collectibles
