#pragma once
// The meta features in the scenes: the registry with its patches (kept across scene loads) and
// the coin counter.
namespace Platform
{
class Transform;
}
namespace Quenlo::Meta::Collectibles
{
class CollectibleCounter;
}

namespace GameContent
{
/// The collectible id of the coin currency and the label it carries (Data/Meta).
inline constexpr int CoinsId = 1;
inline constexpr int CurrencyLabel = 100;

/// Makes the registry once per run: it reads the meta records and attaches the patches.
void BuildMetaRegistry();
/// A coin counter showing the currency, under `parent`.
Quenlo::Meta::Collectibles::CollectibleCounter& BuildCoinCounter(Platform::Transform& parent);
} // namespace GameContent
