#pragma once
// Every collectible of the game, built once from the stored records, with lookup and
// collection. Each change of a record is written by the data layer before it is shown.
#include "Assets/Quenlo/Collectibles/CategoryProgress.h"
#include "Assets/Quenlo/Collectibles/ICategory.h"
#include "Assets/Quenlo/Collectibles/ICollectible.h"
#include "Assets/Quenlo/Collectibles/ICompositeCollectible.h"
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectibleProgress.h"
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/ViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
class CollectibleViewModel final : public Pattern::ViewModel
{
public:
    using Condition = std::function<bool(const ICollectible&)>;

    /// The data layer must outlive the model.
    explicit CollectibleViewModel(Quenlo::Data::DataLayer& data) : m_data(data) {}
    ~CollectibleViewModel() override;

    /// All collectibles: sorted ones first by their whole sort number, the rest as built.
    std::vector<ICollectible*> collectibles;
    std::vector<ICompositeCollectible*> composites;
    CollectEvent collectibleAmountChanged;
    CollectEvent fallbackMissing;

    ICollectible* FindWithConfigId(int32_t id) const;
    ICollectible* Find(const Condition& condition) const;
    std::vector<ICollectible*> FindAll(const Condition& condition) const;
    std::vector<ICollectible*> FindAll() const { return collectibles; }
    void DoOnAll(const std::function<void(ICollectible&)>& func) const;
    /// Every category, in the order of `collectibles`.
    std::vector<ICategory*> Categories() const;

    /// Collects into the collectible with that id (nothing when there is none), written once.
    /// Soft by default; a payment is a hard collect, refused when it cannot be paid whole.
    void Collect(int32_t id, double amount, bool isSoftCollect = true);
    /// While the returned scope lives, changes are written once, at its end (a purchase's
    /// payment and item together).
    [[nodiscard]] Quenlo::Data::DataLayer::DeferWrites GroupWrites()
    {
        return Quenlo::Data::DataLayer::DeferWrites(m_data);
    }
    /// Whether it can collect `amount` (a purchase passes the negative price).
    bool CanAfford(int32_t id, double amount) const;

    /// Whether `first` goes before `second`: sorted collectibles by whole sort number, before
    /// the rest. A strict weak ordering; a stable sort keeps the rest in their order.
    static bool SortTiles(const ICollectible* first, const ICollectible* second);

protected:
    void InitializeViewModel() override;
    void DisposeManaged() override;
    void DisposeUnmanaged() override {}

private:
    template <class List> void SetupProgress(List& list);
    std::unique_ptr<ICollectible> Mount(CollectibleProgress<CollectibleConfig>& progress);
    std::unique_ptr<ICollectible> Mount(CollectibleProgress<PackConfig>& progress);
    std::unique_ptr<ICollectible> Mount(CategoryProgress& progress);
    std::unique_ptr<ICollectible> Mount(WeightedRandomCollectibleProgress& progress);

    void OnCollectibleAmountChange(ICollectible* target, double delta);
    void OnFallbackMissing(ICollectible* target, double delta);
    void OnProgressChanged(ICollectible* target);
    void Unsubscribe();

    Quenlo::Data::DataLayer& m_data;
    std::vector<std::unique_ptr<ICollectible>> m_owned;
};
} // namespace Quenlo::Meta::Collectibles
