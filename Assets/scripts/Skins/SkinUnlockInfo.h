#pragma once
// The progress towards the next skin unlocked by finishing levels: which skin, the levels counted
// and the levels needed. Kept as a JSON object in the settings store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class SkinUnlockInfo
{
public:
    /// Config id of the skin progressed towards; -1 for none.
    int32_t m_IdCollectible = -1;
    double m_ProgressCurrent = 0;
    double m_ProgressMax = 5;

    /// The share done, within 0..1.
    float Progress01() const;
    /// "id : current / max".
    std::string ToString() const;

    /// The object with the three members.
    std::string ToJson() const;
    /// The record in `text`; a member left out keeps its default. None when `text` is not such an
    /// object, a member has the wrong type, a count is beyond float range or the need is not
    /// above zero.
    static std::optional<SkinUnlockInfo> FromJson(std::string_view text);
};
