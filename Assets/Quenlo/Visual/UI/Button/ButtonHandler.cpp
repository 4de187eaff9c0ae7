/*
 * Passes pointer events on as delegates, each behind the same interactability test. The test is
 * made anew per event, so a button switched off between press and release raises OnDown without
 * OnUp.
 */
#include "Assets/Quenlo/Visual/UI/Button/ButtonHandler.h"

namespace Quenlo::Visual::UI::Button
{
bool ButtonHandler::IsInteractable() const
{
    const Platform::Button* engineButton = button.Get();
    return engineButton && engineButton->IsInteractable();
}

void ButtonHandler::OnPointerClick(const Platform::PointerEventData&)
{
    if (IsInteractable())
        OnClicked.Invoke();
}

void ButtonHandler::OnPointerDown(const Platform::PointerEventData&)
{
    if (IsInteractable())
        OnDown.Invoke();
}

void ButtonHandler::OnPointerUp(const Platform::PointerEventData&)
{
    if (IsInteractable())
        OnUp.Invoke();
}
} // namespace Quenlo::Visual::UI::Button
