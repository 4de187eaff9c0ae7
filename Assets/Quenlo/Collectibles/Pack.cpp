/*
 * Collecting a pack raises its own count one unit at a time and hands each unit's amounts to the
 * members that FillComposites lined up.
 */
#include "Assets/Quenlo/Collectibles/Pack.h"

#include <cmath>

namespace Quenlo::Meta::Collectibles
{
void Pack::FillComposites(const std::vector<ICollectible*>& collectibles)
{
    const PackConfig& config = Config();
    MembersByIds(collectibles, config.collectiblesIds, config.amounts, 0, "pack " + config.name, m_members,
                 m_amounts);
}

void Pack::CollectDelta(double delta, bool isSoftCollect)
{
    if (IsMaxedOut() || (!isSoftCollect && !CanCollect(delta)))
        return;
    // With 3 owned, a maximum of 5 and a delta of 4, units is 2; a fraction left over gives
    // nothing.
    const double units = std::clamp(Amount() + delta, 0.0, MaxAmount()) - Amount();
    for (double given = 0; given + 1 <= units && !IsMaxedOut(); ++given)
    {
        AbstractCollectible::CollectDelta(1, isSoftCollect);
        for (size_t i = 0; i < m_members.size(); ++i)
            m_members[i]->CollectDelta(m_amounts[i], true);
    }
}
} // namespace Quenlo::Meta::Collectibles
