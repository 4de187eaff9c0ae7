/*
 * Supplies the picks for PickingCollectible: FillComposites lines up members, weights and
 * fallback, RandomPick chooses without touching the record, and Pick and Given keep its counts.
 * The choice depends on pickCount, since the override applies only while it is 0.
 */
#include "Assets/Quenlo/Collectibles/WeightedRandomCollectible.h"

#include "Platform/Core/Random.h"

#include <algorithm>

namespace Quenlo::Meta::Collectibles
{
void WeightedRandomCollectible::FillComposites(const std::vector<ICollectible*>& collectibles)
{
    const WeightedRandomCollectibleConfig& config = Config();
    MembersByIds(collectibles, config.collectiblesIds, config.weights, 1, "weighted random " + config.name,
                 Members(), m_weights);
    // RandomPick casts weights to unsigned, where a negative one would become a huge share.
    for (int32_t& weight : m_weights)
        weight = std::max(0, weight);
    SetFallback(collectibles, config.fallbackId);
}

bool WeightedRandomCollectible::CanGive(const ICollectible& member) const
{
    // A skin is owned from 1 on; the record keeps no list of past picks.
    return !member.IsMaxedOut() && !(Config().excludePickedElements && member.Amount() >= 1);
}

ICollectible* WeightedRandomCollectible::RandomPick() const
{
    const auto& members = Collectibles();
    if (const int32_t overrideId = Config().overrideId; overrideId != 0 && Progress().pickCount == 0)
        if (ICollectible* first = FindCollectible(members, overrideId); first && CanGive(*first))
            return first;
    uint64_t total = 0;
    for (size_t i = 0; i < members.size(); ++i)
        if (CanGive(*members[i]))
            total += static_cast<uint64_t>(m_weights[i]);
    if (total == 0)
        return nullptr;
    // Two draws make the range wide enough for any sum of 32-bit weights.
    const uint64_t word =
        (static_cast<uint64_t>(Platform::Random::NextUInt()) << 32) | Platform::Random::NextUInt();
    uint64_t drawn = word % total;
    // With weights 2, 0 and 3 the total is 5: a drawn 3 leaves 1 after the first, passes the
    // second and picks the third.
    for (size_t i = 0; i < members.size(); ++i)
    {
        if (!CanGive(*members[i]))
            continue;
        const auto weight = static_cast<uint64_t>(m_weights[i]);
        if (drawn < weight)
            return members[i];
        drawn -= weight;
    }
    return nullptr;
}

ICollectible* WeightedRandomCollectible::Pick()
{
    ICollectible* picked = RandomPick();
    // Prepared() keeps the result in nextId and reuses it, so an item waiting there is not counted
    // as shown again.
    if (picked)
        ++MutableProgress().showCount;
    return picked;
}

void WeightedRandomCollectible::Given()
{
    ++MutableProgress().pickCount;
}
} // namespace Quenlo::Meta::Collectibles
