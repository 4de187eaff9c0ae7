#pragma once
// One finger on the screen during one frame.
#include "Platform/Core/Math.h"

namespace Platform
{
enum class TouchPhase
{
    Began,      // pressed this frame
    Moved,      // held, and its position changed since last frame
    Stationary, // held, same position as last frame
    Ended       // released this frame; gone from the list next frame
};

struct Touch
{
    int fingerId = 0;
    /// Pixels from the bottom-left corner of the screen, y growing upwards.
    Vector2 position{0.f, 0.f};
    /// Change of position since last frame; zero on the frame the touch began.
    Vector2 deltaPosition{0.f, 0.f};
    TouchPhase phase = TouchPhase::Began;
};
} // namespace Platform
