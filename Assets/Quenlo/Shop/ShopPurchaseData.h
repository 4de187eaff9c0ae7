#pragma once
// How the shop screen's purchase roll runs: for `duration` seconds the lit tile moves from one
// candidate to the next, `tickRateCurve` times a second, read at the roll's progress eased by
// `ease`; one shared data asset, "ShopPurchaseData" in the asset registry.
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cstdint>

namespace Quenlo::Meta::Shop
{
class ShopPurchaseData
{
public:
    static constexpr const char* AssetName = "ShopPurchaseData";

    /// A `Platform::Ease` kind.
    int32_t ease = static_cast<int32_t>(Platform::Ease::Linear);
    /// Ticks per second over the eased progress, 0 to 1.
    Platform::AnimationCurve tickRateCurve;
    float duration = 0.f;

    /// Ticks per second `elapsed` seconds into the roll; never below 0.
    float TickRate(float elapsed) const
    {
        const float progress = duration > 0.f ? elapsed / duration : 1.f;
        return std::max(
            0.f, tickRateCurve.Evaluate(Platform::Evaluate(static_cast<Platform::Ease>(ease), progress)));
    }
};
} // namespace Quenlo::Meta::Shop
