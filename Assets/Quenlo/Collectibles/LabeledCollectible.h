#pragma once
// A reference to one collectible from the scene: its label and its id.
#include <cstdint>

namespace Quenlo::Meta::Collectibles
{
struct LabeledCollectible
{
    LabeledCollectible() = default;
    LabeledCollectible(int32_t label, int32_t collectible) : labelId(label), collectibleId(collectible) {}

    int32_t labelId = 0;
    int32_t collectibleId = 0;
};
} // namespace Quenlo::Meta::Collectibles
