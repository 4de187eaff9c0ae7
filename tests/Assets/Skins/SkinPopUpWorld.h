#pragma once
// The skin-progress pop-up of the game's screens alone on a canvas, over the shipped meta records
// in a temporary app files directory (with its own settings store), at a chosen saved level.
// The ball skins are 200 (owned from the start) and 201 to 205, due from levels 5, 10, ..., 25.
#include "Assets/Content/GameContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Content/SkinProgressContent.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Skins/SkinUnlockProgression.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Support/TempDir.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SkinPopUpWorld
{
public:
    /// What the game starts from.
    struct Situation
    {
        Situation(int32_t atLevel, std::vector<int32_t> ownedBalls = {}, const char* storedText = nullptr,
                  bool withShop = true, bool withRegistry = true)
            : level(atLevel), owned(std::move(ownedBalls)), stored(storedText), shopFlag(withShop),
              registry(withRegistry)
        {
        }

        int32_t level;
        /// Ball skins owned before the start, besides the first.
        std::vector<int32_t> owned;
        /// The text under "SkinUnlockInfoKey" before the start; none: no key.
        const char* stored;
        /// The A/B flag `shop`.
        bool shopFlag;
        /// Without it the views wait for a registry that never comes.
        bool registry;
    };

    explicit SkinPopUpWorld(const Situation& setup)
    {
        GameContent::Register();
        Platform::AppFiles::SetDirectory(dir.Path());
        Platform::SettingsStore::ReloadGlobal();
        RemoteConfigLoader::RestoreDefaults();
        RemoteConfigLoader::ABTestingConfig.shop = setup.shopFlag;
        Platform::Screen::SetSize(540, 960);
        world = std::make_unique<Platform::World>(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
        world->AddSystem<Platform::TweenSystem>();
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        PlayDataSP::control->level = setup.level;
        if (setup.registry)
        {
            GameContent::BuildMetaRegistry();
            for (int32_t id : setup.owned)
                Collectibles().FindWithConfigId(id)->ForceSet(1, false);
        }
        if (setup.stored)
            Platform::SettingsStore::Global().Set(SkinUnlockProgression::c_SkinUnlockInfoKey,
                                                  std::string(setup.stored));
        Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
        canvas.AddComponent<Platform::RectTransform>();
        canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
        GameContent::SkinProgressContent::BuildBallProgressScreen(canvas);
        world->Tick();
    }
    ~SkinPopUpWorld()
    {
        world->ApplicationQuit();
        world.reset();
        RemoteConfigLoader::RestoreDefaults();
        Platform::AppFiles::SetDirectory("");
        Platform::SettingsStore::ReloadGlobal();
    }

    static Quenlo::Meta::Collectibles::CollectibleViewModel& Collectibles()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer()
                    .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    }
    static bool Owned(int32_t id) { return Collectibles().FindWithConfigId(id)->Amount() >= 1; }
    static BallProgressScreen& Screen() { return *BallProgressScreen::Instance(); }
    static SkinUnlockProgression& Progression() { return *Screen().m_unlockProgression.Get(); }
    /// The record the settings file holds now, read back from the disk; none without the key.
    std::optional<SkinUnlockInfo> StoredOnDisk() const
    {
        const Platform::SettingsStore file(dir.File("settings.json"));
        if (!file.Has(SkinUnlockProgression::c_SkinUnlockInfoKey))
            return std::nullopt;
        return SkinUnlockInfo::FromJson(file.GetString(SkinUnlockProgression::c_SkinUnlockInfoKey));
    }

    void Run(double seconds)
    {
        const double end = world->GetTime().time + seconds - 1e-9;
        while (world->GetTime().time < end)
            world->Tick();
    }

    TempDir dir;
    std::unique_ptr<Platform::World> world;
};
