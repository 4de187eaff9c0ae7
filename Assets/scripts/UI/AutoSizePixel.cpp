/*
 * Overwrites the element's local scale at start: a 1218-pixel-high screen gives 1218 / 2436 * 1.5
 * = 0.75.
 */
#include "Assets/scripts/UI/AutoSizePixel.h"

#include "Platform/Core/Transform.h"
#include "Platform/Render/Screen.h"

void AutoSizePixel::Start()
{
    const float scale = static_cast<float>(Platform::Screen::Height()) / ReferenceHeight * ScaleAtReference;
    GetTransform().SetLocalScale(Platform::Vector3(scale));
}
