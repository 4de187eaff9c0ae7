#pragma once
// Everything the game adds to a World: its engine systems, then the first scene.
namespace Platform
{
class World;
}

namespace GameContent
{
/// Adds the systems the game needs and loads the "preload" scene (built at the end of the first frame).
void Install(Platform::World& world);
} // namespace GameContent
