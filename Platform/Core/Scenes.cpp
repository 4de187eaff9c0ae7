/*
 * Keeps one process-wide table of scene recipes by name, filled by registration and read by exact
 * name or as a sorted list of names.
 */
#include "Platform/Core/Scenes.h"

#include <map>

namespace Platform
{
namespace
{
std::map<std::string, SceneRecipe, std::less<>>& SceneRecipes()
{
    static std::map<std::string, SceneRecipe, std::less<>> registry;
    return registry;
}
} // namespace

void Scenes::Register(std::string name, SceneRecipe recipe)
{
    // Registering a name again replaces its recipe in place, so pointers from Find then show the
    // new one.
    SceneRecipes()[std::move(name)] = std::move(recipe);
}

const SceneRecipe* Scenes::Find(std::string_view name)
{
    auto it = SceneRecipes().find(name);
    return it == SceneRecipes().end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : SceneRecipes())
        names.push_back(name);
    return names;
}
} // namespace Platform
