#pragma once
// One row of the settings list; it hides itself at each enable when none of its controls is
// active.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsHandler.h"
#include "Platform/Core/Component.h"

#include <vector>

namespace QuenloPackages::Tech::SettingsMenu
{
class ListElement : public Platform::Component
{
public:
    std::vector<Platform::Handle<SettingsHandler>> m_Handlers;

    void Awake() override;
    void OnEnable() override;
    /// Whether one of the row's controls is active.
    bool CheckEnableHandler() const;
};
} // namespace QuenloPackages::Tech::SettingsMenu
