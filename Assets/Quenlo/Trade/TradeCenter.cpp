/*
 * Finds a price by searching the exchange records depth first, then acts on it. CanAfford and
 * Convert both go through ConversionFor, so the price tested and the price paid are worked out the
 * same way. NaN stands for no price and must be tested with std::isnan, as it is unequal even to
 * itself. The records are filled in when initialization completes and emptied on disposal.
 */
#include "Assets/Quenlo/Trade/TradeCenter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenlo::Meta::Trade
{
namespace
{
constexpr double NoPrice = std::numeric_limits<double>::quiet_NaN();
}

void TradeCenter::OnInitialize(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, m_collectibles);
}

void TradeCenter::OnInitializationComplete()
{
    info = m_data.trades;
}

// The first record wins when several share a source id. The pointer leads into `info`, so it must
// not be kept once that vector is refilled or cleared.
const TradeInfo* TradeCenter::GetTradeInfo(int32_t id) const
{
    for (const TradeInfo& record : info)
        if (record.convertibleSourceId == id)
            return &record;
    return nullptr;
}

double TradeCenter::DepthInFirst(const TradeInfo& record, double cost, int32_t targetId,
                                 std::vector<const TradeInfo*>& visited) const
{
    visited.push_back(&record);
    // Direct entries are tried before linked records, so a direct exchange wins over a longer
    // route. A match without a rate gives NaN and ends the search of this record.
    for (int32_t i = 0; i < record.Count(); ++i)
        if (const auto [id, rate] = record[i]; id == targetId)
            return rate * cost;
    for (int32_t i = 0; i < record.Count(); ++i)
    {
        const TradeInfo* next = GetTradeInfo(record[i].first);
        // Records are compared by address. If 1 converts to 2, 2 converts to 1 and the target is
        // 3, record 2 finds record 1 already visited and the search ends in NaN instead of
        // recursing forever.
        if (!next || std::find(visited.begin(), visited.end(), next) != visited.end())
            continue;
        if (const double found = DepthInFirst(*next, cost, targetId, visited); !std::isnan(found))
            return found;
    }
    return NoPrice;
}

double TradeCenter::ConversionFor(int32_t from, int32_t to, double amount, const PriceFunction& func) const
{
    std::vector<const TradeInfo*> visited;
    double result = NoPrice;
    if (const TradeInfo* source = GetTradeInfo(from))
        result = DepthInFirst(*source, amount, to, visited);
    else if (const TradeInfo* target = GetTradeInfo(to))
        result = DepthInFirst(*target, 1 / amount, from, visited);
    if (std::isnan(result) || !func)
        return result;
    return func(result);
}

bool TradeCenter::CanAfford(int32_t from, int32_t to, double amount, const PriceFunction& func) const
{
    const double price = ConversionFor(from, to, amount, func);
    return !std::isnan(price) && m_collectibles && m_collectibles->CanAfford(from, -price);
}

void TradeCenter::Convert(int32_t from, int32_t to, double amount, const PriceFunction& func)
{
    const double price = ConversionFor(from, to, amount, func);
    // Tested before either collect, so goods are not handed out unpaid. Amounts are signed
    // changes: a price of 30 is passed as -30.
    if (std::isnan(price) || !m_collectibles || !m_collectibles->CanAfford(from, -price))
        return;
    // Held to the end of the function so that it spans both collects.
    const auto oneWrite = m_collectibles->GroupWrites();
    // Hard collects: a payment is taken whole or not at all, never clamped at 0.
    m_collectibles->Collect(from, -price, false);
    m_collectibles->Collect(to, amount, false);
}

void TradeCenter::DisposeManaged()
{
    info.clear();
    m_collectibles = nullptr;
}
} // namespace Quenlo::Meta::Trade
