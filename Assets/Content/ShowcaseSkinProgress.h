#pragma once
// For the sandbox: once the registry has bound the pop-up, opens it as after a level, so one
// screenshot shows the bar as a player sees it.
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Platform/Core/Component.h"

class ShowcaseSkinProgress final : public Platform::Component
{
public:
    void Start() override
    {
        if (BallProgressScreen* popUp = BallProgressScreen::Instance())
            popUp->DisplayProgressionSkin(nullptr, 0);
    }
};
