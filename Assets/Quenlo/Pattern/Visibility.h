/*
 * Names a view's two resting states and the fades leading to them.
 */
#pragma once
#include <cstdint>

namespace Quenlo::Pattern
{
enum class Visibility : int32_t
{
    Hidden = 0,
    FadingIn = 1,
    Visible = 2,
    FadingOut = 3,
};
} // namespace Quenlo::Pattern
