#pragma once
#include <cstdint>

namespace Quenlo::Meta::Collectibles
{
/// How a category's buy picks its item.
enum class CategoryCollectMode : int32_t
{
    Random = 0,
    Sort = 1,
};
} // namespace Quenlo::Meta::Collectibles
