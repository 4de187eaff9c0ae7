/*
 * Builds objects from recipes registered by name. Each Instantiate overload ends in Build, which
 * finds the recipe, runs it, stores the template's name on the root and lets the caller's lambda
 * parent or pose it, all between BeginConstruction and EndConstruction. That stored name is what
 * lets an existing object be instantiated again.
 */
#include "Platform/Core/Templates.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <map>

namespace Platform
{
namespace
{
std::map<std::string, TemplateRecipe, std::less<>>& TemplateRecipes()
{
    static std::map<std::string, TemplateRecipe, std::less<>> registry;
    return registry;
}

template <class Place> GameObject* Build(std::string_view name, Place&& place)
{
    auto it = TemplateRecipes().find(name);
    if (it == TemplateRecipes().end())
    {
        // Returns before BeginConstruction, so an unknown name leaves no construction open.
        Log::Error("no template named " + std::string(name));
        return nullptr;
    }
    World& world = World::Current();
    world.BeginConstruction();
    GameObject& root = it->second();
    // Overwrites a name the recipe already left there: if "b" gets its root by instantiating "a",
    // the result is named "b".
    root.SetTemplateName(it->first);
    place(root);
    world.EndConstruction();
    return &root;
}
} // namespace

void Templates::Register(std::string name, TemplateRecipe recipe)
{
    TemplateRecipes()[std::move(name)] = std::move(recipe);
}

bool Templates::Has(std::string_view name)
{
    return TemplateRecipes().find(name) != TemplateRecipes().end();
}

std::vector<std::string> Templates::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, recipe] : TemplateRecipes())
        names.push_back(name);
    return names;
}

GameObject* Templates::Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent)
{
    return Build(name,
                 [&](GameObject& root)
                 {
                     Transform& t = root.GetTransform();
                     t.SetParent(parent, false);
                     t.SetPositionAndRotation(position, rotation);
                 });
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent)
{
    return Build(name, [&](GameObject& root) { root.GetTransform().SetParent(parent, false); });
}

GameObject* Templates::Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent)
{
    // The copy is a fresh run of the recipe under the stored name, so changes made to the original
    // since it was built do not carry over.
    if (original.TemplateName().empty())
    {
        Log::Error("cannot copy " + original.Name() + ": it was not built from a template");
        return nullptr;
    }
    return Instantiate(original.TemplateName(), position, rotation, parent);
}
} // namespace Platform
