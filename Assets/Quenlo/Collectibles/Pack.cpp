/*
 * Links a pack to its members by id and, for each whole pack collected, hands out their amounts.
 */
#include "Assets/Quenlo/Collectibles/Pack.h"

#include <cmath>

namespace Quenlo::Meta::Collectibles
{
void Pack::FillComposites(const std::vector<ICollectible*>& collectibles)
{
    m_members.clear();
    m_amounts.clear();
    const PackConfig& config = Config();
    for (size_t i = 0; i < config.collectiblesIds.size(); ++i)
    {
        // A missing member is left out of both vectors, so `m_amounts[i]` still belongs to
        // `m_members[i]`. The amount is read by config index, and is 0 where the config lists too
        // few.
        ICollectible* member = FindCollectible(collectibles, config.collectiblesIds[i]);
        if (!member)
        {
            Platform::Log::Error("pack " + config.name + ": no collectible " +
                                 std::to_string(config.collectiblesIds[i]));
            continue;
        }
        m_members.push_back(member);
        m_amounts.push_back(i < config.amounts.size() ? config.amounts[i] : 0);
    }
}

void Pack::CollectDelta(double delta, bool isSoftCollect)
{
    if (IsMaxedOut() || (!isSoftCollect && !CanCollect(delta)))
        return;
    // With 3 owned, a maximum of 5 and a delta of 4, units is 2 and the contents are given twice.
    const double units = std::clamp(Amount() + delta, 0.0, MaxAmount()) - Amount();
    for (double given = 0; given + 1 <= units && !IsMaxedOut(); ++given)
    {
        AbstractCollectible::CollectDelta(1, isSoftCollect);
        for (size_t i = 0; i < m_members.size(); ++i)
            m_members[i]->CollectDelta(m_amounts[i], true);
    }
}
} // namespace Quenlo::Meta::Collectibles
