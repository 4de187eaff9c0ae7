#include "Assets/Content/GameContent.h"

#include "Assets/Content/AimStage.h"
#include "Assets/Content/BackgroundsContent.h"
#include "Assets/Content/BrickWallTemplates.h"
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/EmbeddedData.h"
#include "Assets/Content/GameScenes.h"
#include "Assets/Content/HazardTemplates.h"
#include "Assets/Content/HudContent.h"
#include "Assets/Content/LevelScene.h"
#include "Assets/Content/LoadingFrame.h"
#include "Assets/Content/ModifierTemplates.h"
#include "Assets/Content/OffersContent.h"
#include "Assets/Content/ProgressUnitTemplate.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/SettingsContent.h"
#include "Assets/Content/ShopContent.h"
#include "Assets/Content/Showcase.h"
#include "Assets/Content/SkinIcons.h"
#include "Assets/Content/SkinProgressContent.h"
#include "Assets/Content/SkinTemplates.h"
#include "Assets/Content/SoundRecipes.h"
#include "Assets/Content/ToastContent.h"
#include "Assets/Quenlo/Collectibles/CollectParticleFxSO.h"
#include "Assets/scripts/Race/GameStateName.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Animation/AnimationSystem.h"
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

void Register()
{
    // Once only: a later call must not undo what a caller replaced since (a test's data file).
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterEmbeddedData();
    RegisterScenes();
    ProgressUnitTemplate::Register();
    Showcase::Register();
    RacerModel::Register();
    LevelScene::RegisterTemplates();
    HazardTemplates::Register();
    ModifierTemplates::Register();
    AimStage::Register();
    SettingsContent::Register();
    OffersContent::Register();
    CoinsContent::Register();
    BrickWallTemplates::Register();
    RegisterHudTemplates();
    BackgroundsContent::Register();
    ShopContent::Register();
    SkinTemplates::Register();
    SkinProgressContent::Register();
}

std::vector<std::string> Install(Platform::World& world)
{
    Register();
    AddOnce<Platform::PhysicsWorld>(world);
    AddOnce<Platform::TweenSystem>(world);
    AddOnce<Platform::AnimationSystem>(world);
    SoundRecipes::RegisterAll("Audio");
    std::vector<std::string> errors = Game::Data::TuningAssets::LoadAll();
    for (auto& line : Quenlo::Meta::Collectibles::CollectParticleFxSO::LoadShipped())
        errors.push_back(std::move(line));
    SettingsContent::RegisterAssets();
    ToastContent::RegisterAssets();
    ShopContent::RegisterAssets();
    // Before any scene: the collectibles look their icons up when the main scene makes them.
    SkinIcons::RegisterAssets();
    // Scenes load at the end of a frame, so the first one would be black: the loading frame goes
    // up at once too, and the preload scene replaces it with its own.
    LoadingFrame::Build();
    world.LoadScene("preload");
    return errors;
}

void TraceTo(std::string path)
{
    RaceTrace::Path = std::move(path);
}

std::string StateName()
{
    const Master* master = Master::Instance();
    if (!master)
        return "none";
    return GameStateName(master->GameState());
}
} // namespace GameContent
