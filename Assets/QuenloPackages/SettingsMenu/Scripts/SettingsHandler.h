#pragma once
// A control of the settings list. Its active flag shows or hides its own part of a row (the
// nearest ListSubElement on its object or above); a row with no active control hides itself.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListSubElement.h"
#include "Platform/Core/Component.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class SettingsHandler : public Platform::Component
{
public:
    static constexpr const char* NoSubElementWarning =
        "A settingsHandler requires a listSubElement to use IsActive";

    Platform::Handle<ListSubElement> m_SubElement;
    bool m_IsActive = true;

    /// The row part: the one set, else the nearest on this object or above (then kept); none
    /// when there is none.
    ListSubElement* SubElement();
    void SetSubElement(ListSubElement* subElement);
    bool IsActive() const { return m_IsActive; }
    /// Stores the flag and shows or hides the row part; warns when there is no row part.
    void SetIsActive(bool active);

    void Awake() override { Initialize(); }
    void OnEnable() override { Refresh(); }

    virtual void Initialize() = 0;
    virtual void Refresh() = 0;
};
} // namespace QuenloPackages::Tech::SettingsMenu
