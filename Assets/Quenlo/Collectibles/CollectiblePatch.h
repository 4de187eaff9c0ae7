#pragma once
// Registers the collectibles: their view model and the service that brings amounts to counters.
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/FabricPatch.h"

namespace Quenlo::Meta::Collectibles
{
class CollectiblePatch final : public Pattern::FabricPatch
{
public:
    /// The data layer must outlive the patch.
    explicit CollectiblePatch(Quenlo::Data::DataLayer& data) : m_data(data) {}

protected:
    void FillCollections() override;

private:
    Quenlo::Data::DataLayer& m_data;
};
} // namespace Quenlo::Meta::Collectibles
