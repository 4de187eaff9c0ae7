#pragma once
// A World with the engine systems a runner needs and the player's racer template built in it,
// on the virtual clock (one physics step per frame).
#include "Assets/Content/RacerModel.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class RacerFixture : public ::testing::Test, public GameTestWorld
{
protected:
    using GameTestWorld::Run;

    RacerFixture() : GameTestWorld(0.02)
    {
        world->AddSystem<Platform::PhysicsWorld>();
        world->AddSystem<Platform::TweenSystem>();
        world->AddSystem<Platform::AnimationSystem>();
        RacerModel::Register();
        data = std::make_shared<Game::Data::MovementData>();
    }

    Racer& Spawn(const Platform::Vector3& at = Platform::Vector3(0.f),
                 const char* racerTemplate = RacerModel::PlayerTemplate)
    {
        Platform::GameObject* go =
            Platform::Templates::Instantiate(racerTemplate, at, Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        Racer& racer = *go->GetComponent<Racer>();
        racer.SetMovementData(data);
        return racer;
    }

    /// The state the layer shows or is fading to.
    static std::string Shown(const Racer& racer, int layer)
    {
        const Platform::Animator& a = *racer.m_animator.Get();
        return a.IsInTransition(layer) ? a.NextStateName(layer) : a.CurrentStateName(layer);
    }

    std::shared_ptr<Game::Data::MovementData> data;
};
