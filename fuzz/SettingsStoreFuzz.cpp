// libFuzzer target: the settings store's file ("settings.json") on arbitrary bytes, and the skin
// progress record it keeps under "SkinUnlockInfoKey" (read from that value when the file holds
// one, and from the bytes themselves). Traps when a record that reads gives a share done that is
// not a number within 0..1.
#include "Assets/scripts/Skins/SkinUnlockInfo.h"
#include "Assets/scripts/Skins/SkinUnlockProgression.h"
#include "Platform/Storage/SettingsStore.h"
#include "QuietLog.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace
{
void CheckProgress(std::string_view text)
{
    const auto info = SkinUnlockInfo::FromJson(text);
    if (!info)
        return;
    const float share = info->Progress01();
    if (!(share >= 0.f && share <= 1.f))
        __builtin_trap();
    (void)info->ToString();
    const auto back = SkinUnlockInfo::FromJson(info->ToJson());
    if (!back || back->m_IdCollectible != info->m_IdCollectible)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    const auto values = Platform::SettingsStore::Parse(std::span<const uint8_t>(data, size));
    if (values)
    {
        const auto it = values.Value().find(SkinUnlockProgression::c_SkinUnlockInfoKey);
        if (it != values.Value().end())
            if (const auto* text = std::get_if<std::string>(&it->second))
                CheckProgress(*text);
    }
    else if (values.Error().empty())
        __builtin_trap();
    CheckProgress(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
