#pragma once
// One scenery behind the tracks. A scenery with water carries two versions of it, plain and
// improved, of which the cohort's choice is shown.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Background : public Platform::Component
{
public:
    bool m_useWater = true;
    Platform::Handle<Platform::GameObject> m_basicWater;  // scene data
    Platform::Handle<Platform::GameObject> m_betterWater; // scene data

    bool UseWater() const { return m_useWater; }
    /// Shows the improved water exactly when `_betterWater`, the plain one otherwise; a scenery
    /// without water keeps both objects as they are.
    void ChooseWater(bool _betterWater);
};
