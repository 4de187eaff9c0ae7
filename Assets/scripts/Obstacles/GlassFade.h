#pragma once
// The fade-out of shattered glass, shared by the glass wall and the reservoir: the pieces' shared
// material eases from 0.6 opacity to none over 0.75 s, then the broken model is put away.
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Render/Material.h"

#include <memory>

namespace Platform
{
class GameObject;
}

namespace GlassFade
{
inline constexpr float Duration = 0.75f;
inline constexpr float StartAlpha = 0.6f;

/// The opacity with `_remaining` seconds of the fade left.
float AlphaAt(float _remaining);
/// One step per frame; the material may be shared by every piece of one obstacle only.
Platform::Routine Run(std::shared_ptr<Platform::Material> _material,
                      Platform::Handle<Platform::GameObject> _brokenModel);
} // namespace GlassFade
