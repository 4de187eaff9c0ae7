/*
 * Adds one shop model, built on the patch's data layer, and one shop service to the patch's
 * collections.
 */
#include "Assets/Quenlo/Shop/ShopPatch.h"

#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/ShopService.h"

namespace Quenlo::Meta::Shop
{
void ShopPatch::FillCollections()
{
    viewModels.push_back(std::make_shared<Shop>(m_data));
    services.push_back(std::make_shared<ShopService>());
}
} // namespace Quenlo::Meta::Shop
