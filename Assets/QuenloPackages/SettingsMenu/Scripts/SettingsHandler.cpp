/*
 * Keeps a control's active flag and the visibility of its row part in step, looking the part up on
 * first use.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsHandler.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

namespace QuenloPackages::Tech::SettingsMenu
{
ListSubElement* SettingsHandler::SubElement()
{
    if (!m_SubElement.Get())
        m_SubElement =
            Platform::Handle<ListSubElement>(GetGameObject().GetComponentInParent<ListSubElement>());
    return m_SubElement.Get();
}

// Passing null empties the handle, so the next SubElement call searches again.
void SettingsHandler::SetSubElement(ListSubElement* subElement)
{
    m_SubElement = Platform::Handle<ListSubElement>(subElement);
}

void SettingsHandler::SetIsActive(bool active)
{
    // Stored before the lookup, so the flag changes even without a row part.
    m_IsActive = active;
    if (ListSubElement* part = SubElement())
        part->GetGameObject().SetActive(active);
    else
        Platform::Log::Warning(std::string(NoSubElementWarning) + " (" + GetGameObject().Name() + ")");
}
} // namespace QuenloPackages::Tech::SettingsMenu
