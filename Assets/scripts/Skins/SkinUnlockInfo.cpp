/*
 * Turns the unlock record into a share, a line of text and a JSON object, and reads that object
 * back. FromJson fills a default record member by member and gives up on the first bad value, so a
 * caller gets a complete record or none.
 */
#include "Assets/scripts/Skins/SkinUnlockInfo.h"

#include "Platform/Core/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <sstream>

// Divides by m_ProgressMax unchecked, so the need must be above zero. With 2 of 5 the share is
// 0.4; 7 of 5 is cut to 1.
float SkinUnlockInfo::Progress01() const
{
    return Platform::Math::Clamp01(static_cast<float>(m_ProgressCurrent) / static_cast<float>(m_ProgressMax));
}

std::string SkinUnlockInfo::ToString() const
{
    std::ostringstream text;
    text << m_IdCollectible << " : " << m_ProgressCurrent << " / " << m_ProgressMax;
    return text.str();
}

std::string SkinUnlockInfo::ToJson() const
{
    nlohmann::json record;
    record["m_IdCollectible"] = m_IdCollectible;
    record["m_ProgressCurrent"] = m_ProgressCurrent;
    record["m_ProgressMax"] = m_ProgressMax;
    return record.dump();
}

std::optional<SkinUnlockInfo> SkinUnlockInfo::FromJson(std::string_view text)
{
    // Parsing without exceptions yields a discarded value for malformed text, which the object
    // test also turns away.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    SkinUnlockInfo info;
    if (const auto id = record.find("m_IdCollectible"); id != record.end())
    {
        if (!id->is_number_integer())
            return std::nullopt;
        // Read as 64 bits first, so 3000000000 is refused instead of being narrowed to another id.
        const auto value = id->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        info.m_IdCollectible = static_cast<int32_t>(value);
    }
    for (auto [name, field] : {std::pair{"m_ProgressCurrent", &info.m_ProgressCurrent},
                               std::pair{"m_ProgressMax", &info.m_ProgressMax}})
    {
        const auto member = record.find(name);
        if (member == record.end())
            continue;
        if (!member->is_number())
            return std::nullopt;
        // The share is worked out in floats: a count beyond their range would make it NaN.
        const double value = member->get<double>();
        // The negated comparison also refuses NaN.
        if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
            return std::nullopt;
        *field = value;
    }
    if (!(info.m_ProgressMax > 0))
        return std::nullopt;
    return info;
}
