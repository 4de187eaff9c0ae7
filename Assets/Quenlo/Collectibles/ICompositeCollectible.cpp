/*
 * Resolves ids to collectibles and pairs each with its value, keeping both output lists equally
 * long.
 */
#include "Assets/Quenlo/Collectibles/ICompositeCollectible.h"

#include "Platform/Core/Log.h"

namespace Quenlo::Meta::Collectibles
{
void MembersByIds(const std::vector<ICollectible*>& collectibles, const std::vector<int32_t>& ids,
                  const std::vector<int32_t>& values, int32_t missing, const std::string& owner,
                  std::vector<ICollectible*>& members, std::vector<int32_t>& memberValues)
{
    members.clear();
    memberValues.clear();
    for (size_t i = 0; i < ids.size(); ++i)
    {
        ICollectible* member = FindCollectible(collectibles, ids[i]);
        if (!member)
        {
            Platform::Log::Error(owner + ": no collectible " + std::to_string(ids[i]));
            continue;
        }
        members.push_back(member);
        // Indexes by position in ids, so a skipped id does not shift later values: ids 7, 8, 9
        // with values 2, 3 and 8 unknown give 7 with 2 and 9 with missing.
        memberValues.push_back(i < values.size() ? values[i] : missing);
    }
}
} // namespace Quenlo::Meta::Collectibles
