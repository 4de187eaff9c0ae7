#pragma once
// Scales an interface element with the screen's height in pixels: 1.5 on a 2436-pixel-high
// screen, in proportion on others. Set once, on its first frame.
#include "Platform/Core/Component.h"

class AutoSizePixel : public Platform::Component
{
public:
    static constexpr float ReferenceHeight = 2436.f;
    static constexpr float ScaleAtReference = 1.5f;

    void Start() override;
};
