/*
 * Turns "#" and hex digits into a colour with channels from 0 to 1, and gives no value for text in
 * another form.
 */
#include "Assets/Quenlo/Collectibles/HtmlColor.h"

#include <vector>

namespace Quenlo::Meta::Collectibles
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Platform::Color> ParseHtmlColor(std::string_view text)
{
    if (text.size() < 2 || text.front() != '#')
        return std::nullopt;
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text)
    {
        const int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        digits.push_back(d);
    }
    std::vector<float> channels;
    // A short digit stands for itself doubled, which is times 17: in "#F80" the 8 becomes 136 (hex
    // 88), or about 0.53.
    if (digits.size() == 3)
        for (int d : digits)
            channels.push_back(static_cast<float>(d * 17) / 255.f);
    else if (digits.size() == 6 || digits.size() == 8)
        for (size_t i = 0; i < digits.size(); i += 2)
            channels.push_back(static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.f);
    else
        return std::nullopt;
    // At this point there are three or four channels, as other lengths have returned; without a
    // fourth, alpha is 1 (opaque).
    return Platform::Color{channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.f};
}
} // namespace Quenlo::Meta::Collectibles
