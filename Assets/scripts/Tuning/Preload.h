#pragma once
// The preload scene's switch: loads the scene "main" once configuration is ready.
#include "Platform/Core/Component.h"

class Preload : public Platform::Component
{
public:
    static constexpr const char* MainScene = "main";

    void Awake() override;
    void OnDestroy() override;

private:
    void LoadMain();
    bool m_subscribed = false;
};
