#include "Assets/Content/AimStage.h"

#include "Assets/Content/RacerModel.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Input/InputPercentPosition.h"
#include "Assets/scripts/Input/InputType.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

#include <memory>

namespace
{
using namespace Platform;

/// The arc point the stage's target stands on.
constexpr size_t TargetDot = 5;
/// Time for the arm to raise the ball before the target is placed on the arc from there.
constexpr float SettleSeconds = 0.6f;

// A finger held still on its mark.
class HeldAim : public InputType
{
public:
    explicit HeldAim(Vector2 aim) { SetEstimatedCurrentAim(aim); }
};

/// Sets the stage up once the arm holds the ball up (the controller has collected its dots by
/// then); then, with a held aim, aims every frame as a held drag does.
class AimInProgress : public Component
{
public:
    Handle<PlayerController> controller;
    Handle<InputManager> input;
    /// The aim stays on the target; otherwise the race's drag control answers the finger.
    bool held = true;

    void Update() override
    {
        PlayerController* c = controller.Get();
        InputManager* manager = input.Get();
        if (!c || !manager)
            return;
        if (!m_placed)
        {
            m_elapsed += Time::DeltaTime();
            if (m_elapsed < SettleSeconds)
                return;
            Place(*c, *manager);
        }
        if (held)
            c->Aim();
    }

private:
    void Place(PlayerController& c, InputManager& manager)
    {
        m_placed = true;
        RemoteConfigLoader::VisualConfig.VisualAiming = true;
        const Game::Data::InputData defaults;
        const Game::Data::InputData& data = c.m_data ? *c.m_data : defaults;
        c.m_alphaNeutre = data.AlphaNeutreRace;
        c.m_betaNeutre = data.BetaNeutreRace;
        c.m_xNeutre = data.XNeutreRace;
        c.m_yNeutre = data.YNeutreRace;
        const Vector2 aim(data.XNeutreRace, data.YNeutreRace);
        c.m_inputManager = Handle<InputManager>(&manager);
        c.m_ballVelocity = c.DefineBallVelocity(aim);
        const Trajectory arc = c.GetTrajectory(static_cast<int>(c.m_dotsVisual.size()));
        if (arc.Path().size() > TargetDot)
            TargetTemplate::Add(GetTransform(), GetTransform().InverseTransformPoint(arc.Path()[TargetDot]));
        Physics::SyncTransforms();
        if (held)
        {
            manager.SetInputType(std::make_shared<HeldAim>(aim));
            c.m_controlBoneAim = true;
            return;
        }
        // The race's percent mode, with the race's neutral aim: as in a race, the target is a
        // drag up and a little left away.
        manager.SetInputType(std::make_shared<InputPercentPosition>(
            InputManager::PercentSensitivity, InputManager::PercentSensitivity, InputManager::PercentXMin,
            InputManager::PercentXMax, InputManager::PercentYMin, InputManager::PercentYMax));
        c.ResetControl();
        c.InitDragControl();
        c.SetEnabled(true);
    }

    bool m_placed = false;
    float m_elapsed = 0.f;
};

GameObject& Stage(bool held)
{
    GameObject& stage = GameObject::Create("AimStage");
    GameObject& floor = GameObject::Create("Floor", &stage.GetTransform());
    floor.GetTransform().SetLocalPosition(Vector3(0.f, -0.1f, 6.f));
    auto& mesh = floor.AddComponent<MeshRenderer>();
    mesh.SetMesh(Mesh::Box(Vector3(4.f, 0.2f, 20.f)));
    mesh.SetSharedMaterial(Material::Create(ShaderKind::Lit, Color{0.75f, 0.78f, 0.84f, 1.f}, "StageFloor"));
    floor.AddComponent<BoxCollider>().SetSize(Vector3(4.f, 0.2f, 20.f));
    GameObject* racer = Templates::Instantiate(RacerModel::PlayerTemplate, &stage.GetTransform());
    auto& aim = stage.AddComponent<AimInProgress>();
    aim.held = held;
    aim.controller = Handle<PlayerController>(racer ? racer->GetComponent<PlayerController>() : nullptr);
    aim.input = Handle<InputManager>(&stage.AddComponent<InputManager>());
    return stage;
}
} // namespace

void AimStage::Register()
{
    Templates::Register(InProgress, []() -> GameObject& { return Stage(true); });
    Templates::Register(Drag, []() -> GameObject& { return Stage(false); });
}
