#pragma once
// Counts the clicks of a button into a label.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

#include <string>

class ShowcaseClickCounter final : public Platform::Component
{
public:
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::Text> label;
    int clicks = 0;

    void Start() override
    {
        if (button)
            button->onClick.Add(this, &ShowcaseClickCounter::OnClick);
        Show();
    }
    void OnDestroy() override
    {
        if (button)
            button->onClick.Remove(this, &ShowcaseClickCounter::OnClick);
    }
    void OnClick()
    {
        ++clicks;
        Show();
    }

private:
    void Show()
    {
        if (label)
            label->SetText("Clicks: " + std::to_string(clicks));
    }
};
