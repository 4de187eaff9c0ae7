#pragma once
// One raw pointer event (mouse or finger) as a host delivers it, before it becomes a frame's
// touch. Positions are screen pixels from the bottom-left corner, y up.
#include "Platform/Core/Math.h"

namespace Platform
{
enum class PointerPhase
{
    Down,
    Move,
    Up
};

struct PointerEvent
{
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0.f};
};
} // namespace Platform
