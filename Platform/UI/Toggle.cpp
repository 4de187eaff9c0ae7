/*
 * Sets the graphic's enabled state from m_isOn whenever the state is set or a graphic is assigned.
 * Clicks go through SetIsOn, which returns early when nothing changes.
 */
#include "Platform/UI/Toggle.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform
{
void Toggle::SetIsOn(bool on)
{
    if (on == m_isOn)
        return;
    // State and graphic change first, so a listener already reads the new IsOn().
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    m_isOn = on;
    ShowGraphic();
}

bool Toggle::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::Of(GetGameObject()).interactable;
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = Handle<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = m_graphic.Get())
        g->SetEnabled(m_isOn);
}
} // namespace Platform
