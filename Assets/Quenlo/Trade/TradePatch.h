#pragma once
// Registers the trade centre.
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/Quenlo/Pattern/FabricPatch.h"

namespace Quenlo::Meta::Trade
{
class TradePatch final : public Pattern::FabricPatch
{
public:
    /// The data layer must outlive the patch.
    explicit TradePatch(Quenlo::Data::DataLayer& data) : m_data(data) {}

protected:
    void FillCollections() override;

private:
    Quenlo::Data::DataLayer& m_data;
};
} // namespace Quenlo::Meta::Trade
