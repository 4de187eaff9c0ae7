#pragma once
#include "Platform/Core/Math.h"
#include "Platform/Render/Sprite.h"

#include <memory>

namespace Quenlo::Meta::Collectibles
{
/// What a tile shows of a collectible.
struct DisplayInformation
{
    std::shared_ptr<Platform::Sprite> sprite;
    Platform::Color color;
    double amount = 1;
};
} // namespace Quenlo::Meta::Collectibles
