#pragma once
// Registers the shop and the service that fills it.
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/FabricPatch.h"

namespace Quenlo::Meta::Shop
{
class ShopPatch final : public Pattern::FabricPatch
{
public:
    /// The data layer must outlive the patch.
    explicit ShopPatch(Quenlo::Data::DataLayer& data) : m_data(data) {}

protected:
    void FillCollections() override;

private:
    Quenlo::Data::DataLayer& m_data;
};
} // namespace Quenlo::Meta::Shop
