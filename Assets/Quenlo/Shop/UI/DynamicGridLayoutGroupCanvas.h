#pragma once
// Sizes a grid's cells as the largest squares that fit `line` rows and `column` columns in the
// container, with the grid's padding and spacing, every frame (the screen may be resized).
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/RectTransform.h"

namespace Quenlo::Meta::Shop::UI
{
class DynamicGridLayoutGroupCanvas : public Platform::Component
{
public:
    float line = 2;
    float column = 3;
    Platform::Handle<Platform::GridLayoutGroup> gridLayoutGroup;
    /// By default the rectangle of the nearest canvas above.
    Platform::Handle<Platform::RectTransform> containerRectTransform;

    void Awake() override;
    void Update() override;

    /// The side of a square cell in a container of `size`; at least 0.
    float CellSide(Platform::Vector2 size) const;
};
} // namespace Quenlo::Meta::Shop::UI
