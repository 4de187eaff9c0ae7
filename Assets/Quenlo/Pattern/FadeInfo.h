#pragma once

namespace Quenlo::Pattern
{
/// A fade of a view: from the opacity it had when it started towards 1 (in) or 0 (out).
struct FadeInfo
{
    FadeInfo() = default;
    FadeInfo(float from, bool fadeIn) : source(from), target(fadeIn ? 1.f : 0.f), isFadeIn(fadeIn) {}

    float source = 0.f;
    float target = 0.f;
    bool isFadeIn = false;
};
} // namespace Quenlo::Pattern
