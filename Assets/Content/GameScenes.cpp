// The game's two scenes. The preload scene hands over to "main" once configuration is ready.
#include "Platform/Core/Scenes.h"
#include "Platform/Core/World.h"

namespace
{
struct SceneRegistrar
{
    SceneRegistrar()
    {
        Platform::Scenes::Register("preload", [](Platform::World& world) { world.LoadScene("main"); });
        Platform::Scenes::Register("main", [](Platform::World&) {});
    }
} registrar;
} // namespace
