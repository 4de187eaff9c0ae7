#pragma once
// The refusal beside an offer: its click only logs, and raises none of the button's events; what
// refusing does is wired to the engine button beside it.
#include "Assets/Quenlo/Visual/UI/Button/ButtonHandler.h"

class BTN_NoThanks : public Quenlo::Visual::UI::Button::ButtonHandler
{
public:
    void OnPointerClick(const Platform::PointerEventData& _event) override;
};
