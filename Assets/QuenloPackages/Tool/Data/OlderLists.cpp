/*
 * Maps a stored type name to an empty list object of the matching record type. Make passes its
 * fixed set of record types to First, which tries them in order through MakeIf and returns null
 * when none matches. Supporting another record type means adding it to that set.
 */
#include "Assets/QuenloPackages/Tool/Data/OlderLists.h"

#include "Assets/QuenloPackages/Meta/DailyReward/DailyRewardProgress.h"
#include "Assets/QuenloPackages/Meta/Missions/MissionProgress.h"
#include "Assets/QuenloPackages/Meta/RVModule/RVModuleProgress.h"
#include "Assets/QuenloPackages/Meta/Shop/ShopProgress.h"
#include "Assets/QuenloPackages/Tool/Collectible/CategoryProgress.h"
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/CollectibleProgress.h"
#include "Assets/QuenloPackages/Tool/Collectible/PackConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/WeightedRandomCollectibleConfig.h"
#include "Assets/QuenloPackages/Tool/Collectible/WeightedRandomCollectibleProgress.h"
#include "Assets/QuenloPackages/Tool/Data/ProgressList.h"

namespace QuenloPackages::Tool::Data
{
namespace
{
// The comparison is exact, so the name must be spelled as TypeInfo::FullName builds it, brackets
// included.
template <class T> std::unique_ptr<IDataList> MakeIf(std::string_view fullName)
{
    return fullName == ProgressList<T>::FullName() ? std::make_unique<ProgressList<T>>() : nullptr;
}

template <class... T> std::unique_ptr<IDataList> First(std::string_view fullName)
{
    // The fold runs left to right. Once a list has been made, it is moved out and back for each
    // remaining type and MakeIf is no longer called, so the first match wins.
    std::unique_ptr<IDataList> list;
    ((list = list ? std::move(list) : MakeIf<T>(fullName)), ...);
    return list;
}
} // namespace

std::unique_ptr<IDataList> OlderLists::Make(std::string_view fullName)
{
    using namespace Collectible;
    return First<CollectibleProgress<CollectibleConfig>, CollectibleProgress<PackConfig>,
                 WeightedRandomCollectibleProgress<WeightedRandomCollectibleConfig>, CategoryProgress,
                 Meta::DailyReward::DailyRewardProgress, Meta::Missions::MissionProgress,
                 Meta::RVModule::RVModuleProgress, Meta::Shop::ShopProgress>(fullName);
}
} // namespace QuenloPackages::Tool::Data
