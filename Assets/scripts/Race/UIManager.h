#pragma once
// Picks one of the two reward-screen layouts on its first frame.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"

class UIManager : public Platform::Component
{
public:
    Platform::Handle<Platform::GameObject> m_classicRewardUi; // scene data
    Platform::Handle<Platform::GameObject> m_improveRewardUi; // scene data

    void Start() override;
};
