#pragma once
// The list of settings rows. At creation it takes the height its rows need, 110 units for the
// header and each row with 10 between rows, and hangs from the top edge of its parent.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListElement.h"
#include "Platform/Core/Component.h"
#include "Platform/UI/RectTransform.h"

#include <vector>

namespace QuenloPackages::Tech::SettingsMenu
{
class SettingsList : public Platform::Component
{
public:
    static constexpr float RowHeight = 110.f;
    static constexpr float RowSpacing = 10.f;

    Platform::Handle<Platform::RectTransform> m_RectTransform;
    std::vector<Platform::Handle<ListElement>> m_ListElements;

    /// 10 n + 110 (n + 1) units for n rows.
    static float HeightFor(int rows) { return RowSpacing * rows + RowHeight * (rows + 1); }

    void Awake() override;
};
} // namespace QuenloPackages::Tech::SettingsMenu
