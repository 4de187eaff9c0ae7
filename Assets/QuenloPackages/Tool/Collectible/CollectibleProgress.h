/*
 * Adds an amount to the base progress record and presents its fields to a visitor. Derived records
 * call CollectibleFields first, then add their own, which keeps the base fields in front.
 */
#pragma once
// The older record of what the player owned of one collectible.
#include "Assets/QuenloPackages/Tool/Data/Progress.h"

#include <limits>

namespace QuenloPackages::Tool::Collectible
{
template <class TConfig> class CollectibleProgress : public Data::Progress<TConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Tool.Collectible", "CollectibleProgress`1", {TConfig::Type()}};
    }

    // NaN marks an amount not yet set, distinct from a real 0; it compares unequal even to itself.
    double amount = std::numeric_limits<double>::quiet_NaN();

    template <class V> void Fields(V& v) { CollectibleFields(v); }

protected:
    template <class V> void CollectibleFields(V& v)
    {
        this->ProgressFields(v);
        v.Field("amount", amount);
    }
};
} // namespace QuenloPackages::Tool::Collectible
