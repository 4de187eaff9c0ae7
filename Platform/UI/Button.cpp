/*
 * Turns pointer calls into press state, events and a tint. OnPointerDown sets m_pressed, while
 * OnPointerUp and disabling the button clear it; ApplyTint then picks the colour, with the
 * disabled one winning over the pressed one.
 */
#include "Platform/UI/Button.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform
{
void Button::SetInteractable(bool v)
{
    m_interactable = v;
    if (!v)
        m_pressed = false;
    ApplyTint();
}

bool Button::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::Of(GetGameObject()).interactable;
}

Graphic* Button::TargetGraphic() const
{
    if (Graphic* g = m_target.Get())
        return g;
    return GetGameObject().GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (!IsInteractable())
        return;
    m_pressed = true;
    ApplyTint();
    onDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&)
{
    // Read before it is cleared: onUp needs a press that was accepted and that
    // SetInteractable(false) has not cancelled since.
    const bool was = m_pressed;
    m_pressed = false;
    ApplyTint();
    if (was && IsInteractable())
        onUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        onClick.Invoke();
}

void Button::ApplyTint()
{
    if (Graphic* g = TargetGraphic())
        g->SetTint(!IsInteractable() ? disabledColor : m_pressed ? pressedColor : normalColor);
}
} // namespace Platform
