/*
 * Builds the aiming preview from scene objects and wires it to the player's controller. Equip
 * drives the rest: it has the dots and the ghost ball made under the racer, keeps handles to them
 * in the controller, then fills in the input data and the two wall events from the asset registry.
 * Both parts are left inactive here.
 */
#include "Assets/Content/AimPreview.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Render/Material.h"

#include <string>

namespace
{
using namespace Platform;

// The material is shared by name, so a second racer gets the same one with the same settings
// applied again. An alpha below 1 makes it transparent, which holds for both the dots and the
// ghost ball.
std::shared_ptr<Material> PreviewMaterial(const char* name, const Color& color)
{
    auto material = AssetRegistry::GetOrCreate<Material>(name);
    material->SetName(name);
    material->SetShader(ShaderKind::Unlit);
    material->SetTransparent(color.a < 1.f);
    material->SetMainColor(color);
    return material;
}
} // namespace

Transform& AimPreview::Dots(Transform& parent)
{
    GameObject& dots = ContentKit::Child(parent, "Dots");
    // A sphere of diameter 1 scaled by DotScale: the sweeps are a little wider than the dots.
    const std::shared_ptr<Mesh> mesh = ContentKit::SphereMesh(0.5f, 10, 7);
    const std::shared_ptr<Material> material =
        PreviewMaterial("Materials/AimDot", Color{1.f, 1.f, 1.f, 0.9f});
    for (size_t i = 0; i < DotCount; ++i)
    {
        GameObject& dot = ContentKit::Child(dots.GetTransform(), "Dot" + std::to_string(i));
        dot.GetTransform().SetLocalScale(Vector3(DotScale));
        ContentKit::Draw(dot, mesh, material);
        // The aim never moves the first dot; the ball in the hand stands for it.
        if (i == 0)
            dot.SetActive(false);
    }
    // Hides the row through its parent. Dots 1 to 19 keep their own active flag, so activating the
    // parent brings them back together.
    dots.SetActive(false);
    return dots.GetTransform();
}

Transform& AimPreview::GhostBall(Transform& parent)
{
    GameObject& ghost = ContentKit::Child(parent, "GhostBall");
    ContentKit::Draw(ghost, ContentKit::SphereMesh(GhostBallRadius, 16, 10),
                     PreviewMaterial("Materials/AimGhostBall", Color{1.f, 0.95f, 0.55f, 0.7f}));
    ghost.SetActive(false);
    return ghost.GetTransform();
}

void AimPreview::Equip(PlayerController& controller)
{
    Transform& racer = controller.GetTransform();
    controller.m_dotsParent = Handle<Transform>(&Dots(racer));
    controller.m_ghostBall = Handle<Transform>(&GhostBall(racer));
    // AimStage tests m_data before use and falls back on a default InputData when it is null.
    controller.m_data = AssetRegistry::Get<Game::Data::InputData>(Game::Data::TuningAssets::PlayerInputData);
    controller.m_eventOnCrossWall = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventLastWallCross);
    controller.m_eventOnCrashOnWall = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrashOnWall);
}
