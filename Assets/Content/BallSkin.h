#pragma once
// A ball's look on its sphere: the surface painted from the look, and its see-through glow shell.
#include "Assets/Content/SkinLooks.h"

#include <memory>

namespace Platform
{
class GameObject;
class Material;
} // namespace Platform

namespace BallSkin
{
/// Lit; a plain look is its base colour, any other carries its painted surface. Made once per look.
std::shared_ptr<Platform::Material> Surface(const SkinLooks::BallLook& look);
/// The painted surface's colour in the direction `d` from the ball's centre (a unit vector).
Platform::Color SurfaceAt(const SkinLooks::BallLook& look, const Platform::Vector3& d);
/// Draws the ball of that radius on `ball`, with its glow shell as a child when the look has one.
void Dress(Platform::GameObject& ball, float radius, const SkinLooks::BallLook& look);
} // namespace BallSkin
