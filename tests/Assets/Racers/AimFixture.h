#pragma once
// The player's racer standing at the origin facing +Z, with touch input on a 1000 x 2000 pixel
// screen, an input manager (no game master: tests set the mode), the trajectory manager and the
// engine systems a throw needs, on the virtual clock (one physics step per frame). No floor:
// the preview's sweeps meet only what a test places.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/TrajectoryManager.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Input/InputType.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Render/Screen.h"
#include "Platform/Spline/SplineComponent.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <memory>

/// An input mode whose aim a test sets.
class FixedAim : public InputType
{
public:
    void Set(Platform::Vector2 aim) { SetEstimatedCurrentAim(aim); }
};

class AimFixture : public ::testing::Test, public GameTestWorld
{
protected:
    using GameTestWorld::Run;
    static constexpr int Width = 1000;
    static constexpr int Height = 2000;

    AimFixture() : GameTestWorld(0.02)
    {
        world->AddSystem<Platform::PhysicsWorld>();
        world->AddSystem<Platform::TweenSystem>();
        world->AddSystem<Platform::AnimationSystem>();
        touches.SetScreenSize(Width, Height);
        Platform::Screen::SetSize(Width, Height);
        {
            Platform::Log::Capture quiet; // no game master to follow here
            manager = &Platform::GameObject::Create("Input").AddComponent<InputManager>();
        }
        Game::Data::TuningAssets::LoadAll();
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        PlayDataSP::control->hapticsOn = true;
        Platform::GameObject& paths = Platform::GameObject::Create("TrajectoryManager");
        paths.AddComponent<Platform::SplineComponent>();
        paths.AddComponent<TrajectoryManager>();
        Platform::GameObject* go = Platform::Templates::Instantiate(
            RacerModel::PlayerTemplate, Platform::Vector3(0.f), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        racer = go->GetComponent<Racer>();
        controller = go->GetComponent<PlayerController>();
        controller->m_inputManager = Platform::Handle<InputManager>(manager);
        aim = std::make_shared<FixedAim>();
        manager->SetInputType(aim);
        Frame(); // first frame: the ball in the hand, the preview collected and hidden
    }

    /// A target whose centre is at `at`, facing the runner.
    Cible& TargetAt(const Platform::Vector3& at)
    {
        Platform::GameObject& holder = Platform::GameObject::Create("Obstacle");
        Cible& target = TargetTemplate::Add(holder.GetTransform(), at);
        Platform::Physics::SyncTransforms();
        return target;
    }

    /// One aim pass at `input` with the neutral aim at zero.
    void AimAt(Platform::Vector2 input)
    {
        aim->Set(input);
        controller->Aim();
    }

    /// The preview's arc point `i` for the aim `input` when nothing is in its way.
    Platform::Vector3 ArcPoint(Platform::Vector2 input, size_t i)
    {
        aim->Set(input);
        controller->m_ballVelocity = controller->DefineBallVelocity(input);
        return controller->GetTrajectory(static_cast<int>(controller->m_dotsVisual.size())).Path().at(i);
    }

    Platform::GameObject& Dot(size_t i) const { return *controller->m_dotsVisual.at(i).Get(); }
    Platform::GameObject& Ghost() const { return controller->m_ghostBall.Get()->GetGameObject(); }

    Platform::Input& touches = world->AddSystem<Platform::Input>();
    InputManager* manager = nullptr;
    Racer* racer = nullptr;
    PlayerController* controller = nullptr;
    std::shared_ptr<FixedAim> aim;
};
