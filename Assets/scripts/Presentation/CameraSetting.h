#pragma once
// Widens the camera's vertical field of view on screens taller than 16:9 so the tracks keep
// their width on screen.
#include "Platform/Core/Component.h"

class CameraSetting : public Platform::Component
{
public:
    void Awake() override;

    /// 55 degrees up to a height-to-width ratio of 1.78, then 11 more per 0.42 of ratio.
    static float FieldOfViewFor(float heightOverWidth);
};
