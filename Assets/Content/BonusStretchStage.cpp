/*
 * Lays out a floor with three multiplier walls in a row along z and makes the first one the wall
 * that gets hit. Register only stores the recipe; the walls are looked up by template name when
 * the stage is built, so their templates must be registered by then.
 */
#include "Assets/Content/BonusStretchStage.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/ShowcaseHit.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"

namespace
{
using namespace Platform;

constexpr float FirstWallZ = 9.f;
constexpr float BetweenWalls = 14.f;
constexpr int Walls = 3;

GameObject& StageRecipe()
{
    GameObject& root = GameObject::Create(BonusStretchStage::Name);
    const std::vector<std::string> walls = LevelPieceTemplates::MultiplierWalls();
    ContentKit::Block(root.GetTransform(), "Floor", Vector3(0.f, -0.35f, 20.f), Vector3(8.4f, 0.7f, 50.f),
                      LevelMaterials::Get("Final1"));
    for (int i = 0; i < Walls; ++i)
    {
        // The walls stand at z = 9, 23 and 37, on a floor that runs from -5 to 45 with its top at
        // height 0.
        GameObject* wall =
            Templates::Instantiate(walls[size_t(i)], Vector3(0.f, 0.f, FirstWallZ + BetweenWalls * float(i)),
                                   Quaternion(1.f, 0.f, 0.f, 0.f), &root.GetTransform());
        if (wall && i == 0)
            wall->AddComponent<ShowcaseHit>();
    }
    return root;
}
} // namespace

namespace BonusStretchStage
{
void Register()
{
    Templates::Register(Name, []() -> GameObject& { return StageRecipe(); });
}
} // namespace BonusStretchStage
