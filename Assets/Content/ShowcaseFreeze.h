#pragma once
// For the sandbox: the state icon below this object freezes at the start, so one run shows the
// countdown running out and the normal face coming back.
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

class ShowcaseFreeze final : public Platform::Component
{
public:
    float duration = 5.f;

    void Start() override
    {
        if (auto* icon = GetGameObject().GetComponentInChildren<OpponentStateIconBehaviour>())
            icon->SetFreeze(duration);
    }
};
