#pragma once
// The kinds of haptic the game asks for.
namespace Platform
{
enum class HapticType
{
    LightImpact,
    MediumImpact
};
} // namespace Platform
