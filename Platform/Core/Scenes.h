#pragma once
// Scenes by name ("preload", "main"): recipes that build a scene's objects in a World.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class World;
using SceneRecipe = std::function<void(World&)>;

class Scenes
{
public:
    static void Register(std::string name, SceneRecipe recipe);
    static const SceneRecipe* Find(std::string_view name);
    static std::vector<std::string> Names();
};
} // namespace Platform
