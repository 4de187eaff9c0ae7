/*
 * Collects the row's controls once at creation, then consults their active flags at each enable to
 * decide whether the row stays visible.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListElement.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void ListElement::Awake()
{
    m_Handlers.clear();
    for (SettingsHandler* handler : GetGameObject().GetComponentsInChildren<SettingsHandler>(true))
        m_Handlers.emplace_back(handler);
}

void ListElement::OnEnable()
{
    GetGameObject().SetActive(CheckEnableHandler());
}

bool ListElement::CheckEnableHandler() const
{
    // Destroyed controls are skipped, and a row with none left counts as inactive.
    for (const Platform::Handle<SettingsHandler>& handler : m_Handlers)
        if (handler.Get() && handler.Get()->m_IsActive)
            return true;
    return false;
}
} // namespace QuenloPackages::Tech::SettingsMenu
