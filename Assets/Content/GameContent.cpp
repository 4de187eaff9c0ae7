#include "Assets/Content/GameContent.h"

#include "Platform/Core/World.h"

namespace GameContent
{
void Install(Platform::World& world) { world.LoadScene("preload"); }
} // namespace GameContent
