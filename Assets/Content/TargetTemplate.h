#pragma once
// The bull's-eye every obstacle carries: a target (Cible) facing the runners (−Z), its coloured
// rings recoloured red or green by its obstacle, and the animation states it shows.
#include "Platform/Core/Math.h"

#include <string>

class Cible;

namespace Platform
{
class Transform;
}

namespace TargetTemplate
{
inline constexpr float Radius = 0.5f;

/// A target child of `parent` at a local position (its centre is the perfect point).
Cible& Add(Platform::Transform& parent, const Platform::Vector3& position, std::string name = "Cible",
           float radius = Radius);
} // namespace TargetTemplate
