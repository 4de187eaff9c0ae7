#pragma once
// What the player owns of one collectible. NaN means not yet set: attaching the config then
// gives the base amount.
#include "Assets/Quenlo/Data/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quenlo::Meta::Collectibles
{
template <class TConfig> class CollectibleProgress : public Quenlo::Data::Progress<TConfig>
{
public:
    double amount = std::numeric_limits<double>::quiet_NaN();

    void SetConfig(const TConfig* attached)
    {
        Quenlo::Data::Progress<TConfig>::SetConfig(attached);
        amount = std::isnan(amount) ? attached->baseAmount : std::clamp(amount, 0.0, attached->maxAmount);
    }

    /// Back to the config's base amount.
    void Reset()
    {
        amount = std::numeric_limits<double>::quiet_NaN();
        SetConfig(this->config);
    }

    template <class V> void Fields(V& v) { CollectibleFields(v); }

protected:
    template <class V> void CollectibleFields(V& v)
    {
        this->ProgressFields(v);
        v.Field("amount", amount);
    }
};
} // namespace Quenlo::Meta::Collectibles
