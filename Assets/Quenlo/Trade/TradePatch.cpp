/*
 * Adds one TradeCenter to the services, built on the same data layer the patch refers to.
 */
#include "Assets/Quenlo/Trade/TradePatch.h"

#include "Assets/Quenlo/Trade/TradeCenter.h"

namespace Quenlo::Meta::Trade
{
void TradePatch::FillCollections()
{
    services.push_back(std::make_shared<TradeCenter>(m_data));
}
} // namespace Quenlo::Meta::Trade
