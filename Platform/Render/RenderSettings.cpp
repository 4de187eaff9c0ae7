/*
 * Keeps one ambient colour for the whole process, which RenderSystem::DrawScene reads each frame.
 */
#include "Platform/Render/RenderSettings.h"

namespace Platform
{
namespace
{
Color g_ambient{0.42f, 0.44f, 0.5f, 1.f};
}
Color RenderSettings::AmbientLight() { return g_ambient; }
void RenderSettings::SetAmbientLight(const Color& c) { g_ambient = c; }
} // namespace Platform
