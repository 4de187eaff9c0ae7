/*
 * Adds the view model, built on the patch's data layer, and the counter service to the lists the
 * patch fills.
 */
#include "Assets/Quenlo/Collectibles/CollectiblePatch.h"

#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"

namespace Quenlo::Meta::Collectibles
{
void CollectiblePatch::FillCollections()
{
    viewModels.push_back(std::make_shared<CollectibleViewModel>(m_data));
    services.push_back(std::make_shared<CollectibleFxService>());
}
} // namespace Quenlo::Meta::Collectibles
