#pragma once
// Amounts in short form: 1234 -> "1.23k", 1234567 -> "1.23m".
#include <array>
#include <string>

namespace Quenlo::Meta::Collectibles
{
class ExtensionMethodsDouble
{
public:
    static constexpr std::array<const char*, 33> StringUnits = {
        "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o", "O", "n", "N",
        "d", "D", "g", "G", "h", "H", "l", "L", "i", "I", "j", "J", "c", "C", "x", "X"};

    /// Three significant digits and a suffix per thousand; "0" below 1, "Inf" for infinity.
    static std::string ToShortString(double value);
};
} // namespace Quenlo::Meta::Collectibles
