/*
 * Keeps the save code busy: one component, kept across scene loads, changes and stores data
 * through several owners in each Update once the player data exists.
 */
#include "App/Racer/SaveSoak.h"

#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/SettingsStore.h"

void SaveSoak::Install()
{
    Platform::GameObject::Create("SaveSoak").AddComponent<SaveSoak>();
}

void SaveSoak::Awake()
{
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
}

void SaveSoak::Update()
{
    PlayDataSP* data = PlayDataSP::control.Get();
    if (!data)
        return;
    // The level and the switch are saved separately, so one frame asks for two saves of the player
    // data.
    data->AdvanceLevel();
    data->Save();
    data->hapticsOn = !data->hapticsOn;
    data->Save();
    // The rating may not exist yet; the level's parity picks the result passed on.
    if (Elo* elo = Elo::Instance.Get())
        elo->OnGameOver(data->level % 2 == 0);
    Platform::SettingsStore& settings = Platform::SettingsStore::Global();
    settings.Set(CounterKey, settings.GetInt(CounterKey) + 1);
    (void)settings.Save();
    using Quenlo::Meta::Collectibles::CollectibleViewModel;
    if (auto* meta = Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<CollectibleViewModel>())
        meta->Collect(GameContent::CoinsId, 1.0);
}
