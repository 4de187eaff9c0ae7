#include "Assets/Content/BonusStretchStage.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/HumanoidRig.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/Showcase.h"
#include "Assets/Content/ShowcaseHit.h"
#include "Assets/scripts/Race/LevelGenerator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/TextMesh.h"

#include <string>

namespace
{
using namespace Platform;

// As the level lays it out after the finish line: the runner at the origin, the first wall 12
// ahead, 14 between walls, each stretch of floor in its own colour with its multiplier on it.
constexpr float FirstWallZ = 12.f;
constexpr float BetweenWalls = 14.f;
constexpr int Walls = 3;
constexpr float FloorWidth = 8.4f;
// The race camera's offset and angles during the bonus stretch.
const Vector3 CameraOffset(0.f, 2.5f, -8.f);
const Vector3 CameraAngles(8.f, 0.f, 0.f);

void FloorPiece(Transform& root, float fromZ, float toZ, int material)
{
    ContentKit::Block(root, "Floor", Vector3(0.f, -0.35f, (fromZ + toZ) * 0.5f),
                      Vector3(FloorWidth, 0.7f, toZ - fromZ),
                      LevelMaterials::Get("Final" + std::to_string(material)));
}

GameObject& StageRecipe()
{
    GameObject& root = GameObject::Create(BonusStretchStage::Name);
    const std::vector<std::string> walls = LevelPieceTemplates::MultiplierWalls();
    FloorPiece(root.GetTransform(), CameraOffset.z - 2.f, FirstWallZ, 0);
    for (int i = 0; i < Walls; ++i)
    {
        const float z = FirstWallZ + BetweenWalls * float(i);
        GameObject* wall = Templates::Instantiate(walls[size_t(i)], Vector3(0.f, 0.f, z),
                                                  Quaternion(1.f, 0.f, 0.f, 0.f), &root.GetTransform());
        if (wall && i == 0)
            wall->AddComponent<ShowcaseHit>();
        FloorPiece(root.GetTransform(), z, z + BetweenWalls, i + 1);
        if (GameObject* text =
                Templates::Instantiate(LevelPieceTemplates::MultiplierText, &root.GetTransform()))
        {
            text->GetTransform().SetPosition(Vector3(0.f, 0.51f, z - 10.f));
            if (TextMesh* mesh = text->GetComponentInChildren<TextMesh>(true))
                mesh->SetText(LevelGenerator::MultiplierText(1.f + 0.5f * float(i)));
        }
    }
    // The runner the camera follows stands where the stretch begins.
    GameContent::HumanoidRig::Build("Runner", GameContent::HumanoidLook{}, &root.GetTransform());
    GameObject& camera = ContentKit::Child(root.GetTransform(), Showcase::SandboxCameraPoint, CameraOffset);
    camera.GetTransform().SetEulerAngles(CameraAngles);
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
