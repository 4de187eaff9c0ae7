#include "Assets/Content/GameContent.h"

#include "Assets/Content/LevelScene.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/scripts/Race/GameStateName.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceTrace.h"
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
    RegisterTemplates();
    std::vector<std::string> errors = Game::Data::TuningAssets::LoadAll();
    RacerModel::Register();
    world.LoadScene("preload");
    return errors;
}

void TraceTo(std::string path)
{
    RaceTrace::Path = std::move(path);
}

void RegisterTemplates()
{
    LevelScene::RegisterTemplates();
}

std::string StateName()
{
    const Master* master = Master::Instance();
    if (!master)
        return "none";
    return GameStateName(master->GameState());
}
} // namespace GameContent
