#include "Assets/Content/GameContent.h"

#include "Assets/Content/LevelScene.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Audio/ClipSynth.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"

namespace GameContent
{
namespace
{
// A host (or a test) may have added a system already; it is kept rather than joined by an idle twin.
template <class T> void AddOnce(Platform::World& world)
{
    if (!world.GetSystem<T>())
        world.AddSystem<T>();
}
} // namespace

std::vector<std::string> Install(Platform::World& world)
{
    AddOnce<Platform::PhysicsWorld>(world);
    AddOnce<Platform::TweenSystem>(world);
    AddOnce<Platform::AnimationSystem>(world);
    Platform::ClipSynth::RegisterAll("Audio");
    LevelScene::RegisterTemplates();
    std::vector<std::string> errors = Game::Data::TuningAssets::LoadAll();
    world.LoadScene("preload");
    return errors;
}

std::string StateName()
{
    const Master* master = Master::Instance();
    if (!master)
        return "none";
    switch (master->GameState())
    {
    case GameState::OffGame:
        return "OffGame";
    case GameState::GameInit:
        return "GameInit";
    case GameState::GameMode:
        return "GameMode";
    case GameState::FinishMode:
        return "FinishMode";
    }
    return "unknown";
}
} // namespace GameContent
