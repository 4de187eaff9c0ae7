/*
 * Splits a version string at its dots into three integers, and joins them again on request.
 */
#include "Assets/scripts/UI/VersionNumber.h"

#include <charconv>

namespace
{
// The whole piece must be one decimal integer that fits; anything else is 0.
int32_t Parse(const std::string& piece)
{
    int32_t value = 0;
    const char* begin = piece.data();
    const char* end = begin + piece.size();
    // No spaces or plus sign are skipped, so " 1" gives 0. "2b" stores 2 but stops before the end,
    // which also gives 0.
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end ? value : 0;
}
} // namespace

VersionNumber::VersionNumber(const std::string& _VersionNumber)
{
    size_t start = 0;
    for (size_t i = 0; i < m_Versions.size() && start <= _VersionNumber.size(); ++i)
    {
        const size_t dot = _VersionNumber.find('.', start);
        const size_t stop = dot == std::string::npos ? _VersionNumber.size() : dot;
        m_Versions[i] = Parse(_VersionNumber.substr(start, stop - start));
        if (dot == std::string::npos)
            break;
        // After a trailing dot this equals the string's size, which substr accepts: "1." then
        // reads an empty piece as 0.
        start = dot + 1;
    }
}

std::string VersionNumber::Version() const
{
    return std::to_string(m_Versions[0]) + "." + std::to_string(m_Versions[1]) + "." +
           std::to_string(m_Versions[2]);
}
