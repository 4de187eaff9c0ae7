#pragma once
// The maker's button: raises its own click, down and up events for the pointer events on its UI
// element, while the engine button beside it is interactable.
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/PointerHandler.h"

namespace Quenlo::Visual::UI::Button
{
using ButtonEvent = Platform::Delegate<>;

class ButtonHandler : public Platform::Component, public Platform::PointerHandler
{
public:
    /// Gives the interactable switch; scene data.
    Platform::Handle<Platform::Button> button;
    ButtonEvent OnClicked;
    ButtonEvent OnDown;
    ButtonEvent OnUp;

    void OnPointerClick(const Platform::PointerEventData& _event) override;
    void OnPointerDown(const Platform::PointerEventData& _event) override;
    void OnPointerUp(const Platform::PointerEventData& _event) override;

protected:
    /// `button` is set and takes taps now.
    bool IsInteractable() const;
};
} // namespace Quenlo::Visual::UI::Button
