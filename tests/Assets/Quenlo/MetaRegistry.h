#pragma once
// The meta registry over the shipped records without a world: the collectibles, the trade
// centre and the shop, attached in the game's order. The data layer has no file, so nothing is
// written. `edit` changes the records before the patches read them.
#include "Assets/BuiltInContent.h"
#include "Assets/Quenlo/Collectibles/CollectiblePatch.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/Fabric.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/ShopPatch.h"
#include "Assets/Quenlo/Trade/TradeCenter.h"
#include "Assets/Quenlo/Trade/TradePatch.h"

#include <functional>

class MetaRegistry
{
public:
    explicit MetaRegistry(const std::function<void(Quenlo::Data::DataLayer&)>& edit = {})
    {
        data.LoadConfigs();
        if (edit)
            edit(data);
        using Quenlo::Pattern::FabricPatch;
        fabric.AttachPatch(FabricPatch::Create<Quenlo::Meta::Collectibles::CollectiblePatch>(data));
        fabric.AttachPatch(FabricPatch::Create<Quenlo::Meta::Trade::TradePatch>(data));
        fabric.AttachPatch(FabricPatch::Create<Quenlo::Meta::Shop::ShopPatch>(data));
    }

    Quenlo::Meta::Collectibles::CollectibleViewModel& Collectibles() const
    {
        return *fabric.retailer.GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    }
    Quenlo::Meta::Trade::TradeCenter& Trades() const
    {
        return *fabric.retailer.GetService<Quenlo::Meta::Trade::TradeCenter>();
    }
    Quenlo::Meta::Shop::Shop& Shop() const
    {
        return *fabric.retailer.GetViewModel<Quenlo::Meta::Shop::Shop>();
    }
    Quenlo::Meta::Collectibles::ICollectible& Get(int32_t id) const
    {
        return *Collectibles().FindWithConfigId(id);
    }

    // The data layer outlives the registry that reads it.
    Quenlo::Data::DataLayer data;
    Quenlo::Pattern::Fabric fabric;
};
