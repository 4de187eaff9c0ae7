#pragma once
// One pointer (finger or mouse) as the UI event system sees it. Positions are screen pixels
// from the bottom-left corner.
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace Platform
{
class GameObject;

struct PointerEventData
{
    int pointerId = 0;
    Vector2 position{0.f};
    Vector2 pressPosition{0.f};
    Handle<GameObject> pressed; // the object that received the down event
};
} // namespace Platform
