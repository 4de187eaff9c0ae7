#pragma once
// Prices one collectible in another by the authored exchange rates, and makes the exchange:
// the payment first, refused whole when it cannot be paid, then the goods.
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/Service.h"
#include "Assets/Quenlo/Trade/TradeInfo.h"

#include <functional>
#include <vector>

namespace Quenlo::Meta::Trade
{
class TradeCenter final : public Pattern::Service
{
public:
    /// Turns a price at the authored rate into the price asked (a category's price growth).
    using PriceFunction = std::function<double(double)>;

    /// The data layer must outlive the service.
    explicit TradeCenter(Quenlo::Data::DataLayer& data) : m_data(data) {}

    /// Every exchange record; empty until the collectibles are ready.
    std::vector<TradeInfo> info;

    /// The first record converting from `id`; none otherwise.
    const TradeInfo* GetTradeInfo(int32_t id) const;
    /// The price in `from` of `amount` of `to`, through `func` when given; NaN when no record
    /// links them.
    double ConversionFor(int32_t from, int32_t to, double amount, const PriceFunction& func = {}) const;
    bool CanAfford(int32_t from, int32_t to, double amount, const PriceFunction& func = {}) const;
    /// Pays the price in `from` and collects `amount` of `to`, written together; nothing when
    /// it cannot be priced or paid.
    void Convert(int32_t from, int32_t to, double amount, const PriceFunction& func = {});

protected:
    void OnInitialize(Pattern::FabricRetailer& retailer) override;
    void OnInitializationComplete() override;
    void DisposeManaged() override;
    void DisposeUnmanaged() override {}

private:
    /// Depth first from `record` to `targetId`; each record is searched once, so records that
    /// convert into each other in a cycle end the search.
    double DepthInFirst(const TradeInfo& record, double cost, int32_t targetId,
                        std::vector<const TradeInfo*>& visited) const;

    Quenlo::Data::DataLayer& m_data;
    Collectibles::CollectibleViewModel* m_collectibles = nullptr;
};
} // namespace Quenlo::Meta::Trade
