#pragma once
// Scene-wide lighting: the ambient colour added to every lit surface.
#include "Platform/Core/Math.h"

namespace Platform
{
class RenderSettings
{
public:
    static Color AmbientLight();
    static void SetAmbientLight(const Color& c);
};
} // namespace Platform
