#pragma once
// A ten-second countdown label that a tap skips: counts down once per second of game time, then
// reads "TIME'S UP"; a tap turns it yellow and ends it at once.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Text.h"

#include <string>

namespace QuenloPackages::Tech
{
class CountDown : public Platform::Component
{
public:
    /// The label: the first UI text on this object or its children, found at creation.
    Platform::Handle<Platform::Text> m_Timer;

    void Awake() override;
    void Start() override;

    /// The seconds rounded to a whole number, then a line break and "tap to skip".
    void DisplayTimer(float seconds);
    void DisplayTimer(const std::string& text);
    void ColorTimer(const Platform::Color& color);
};
} // namespace QuenloPackages::Tech
