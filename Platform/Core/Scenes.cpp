/*
 * Keeps recipes in one process-wide map ordered by name; registering a name again replaces its
 * recipe, and Find gives nullptr for an unknown one.
 */
#include "Platform/Core/Scenes.h"

#include <map>

namespace Platform
{
namespace
{
std::map<std::string, SceneRecipe, std::less<>>& Registry()
{
    // Built on first call, so registration during static initialisation works in any order.
    static std::map<std::string, SceneRecipe, std::less<>> registry;
    return registry;
}
} // namespace

void Scenes::Register(std::string name, SceneRecipe recipe)
{
    Registry()[std::move(name)] = std::move(recipe);
}

const SceneRecipe* Scenes::Find(std::string_view name)
{
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Registry())
        names.push_back(name);
    return names;
}
} // namespace Platform
