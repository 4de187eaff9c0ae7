#pragma once
// Templates are recipes: named functions that build a fresh object hierarchy in the current
// World and return its root. A copy is placed before its creation reactions run, and remembers
// its template so a live copy can be copied again.
#include "Platform/Core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class GameObject;
class Transform;

using TemplateRecipe = std::function<GameObject&()>;

class Templates
{
public:
    static void Register(std::string name, TemplateRecipe recipe);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    /// A copy at a world position and rotation under `parent` (none: at the root).
    /// nullptr, with a logged error, when no template has that name.
    static GameObject* Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    /// A copy placed under `parent` with the template's own local placement.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    /// A copy of a live instance: builds the template it came from again.
    static GameObject* Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
};
} // namespace Platform
