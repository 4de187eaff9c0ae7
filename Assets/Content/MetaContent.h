#pragma once
// The meta features in the scenes: the registry with its patches (kept across scene loads) and
// the coin counter.
namespace Platform
{
class GameObject;
class Transform;
} // namespace Platform
namespace Quenlo::Meta::Collectibles
{
class CollectibleCounter;
}

namespace GameContent
{
/// The collectible id of the coin currency and the label it carries (Data/Meta).
inline constexpr int CoinsId = 1;
inline constexpr int CurrencyLabel = 100;
/// The labels of the ball skins and the runner skins.
inline constexpr int BallLabel = 101;
inline constexpr int SkinLabel = 102;

/// Makes the registry once per run: it reads the meta records and attaches the patches.
void BuildMetaRegistry();
/// A coin counter showing the currency, under `parent`.
Quenlo::Meta::Collectibles::CollectibleCounter& BuildCoinCounter(Platform::Transform& parent);
/// Makes `object` the collect effect's counter of every collectible of `label`: it shows no
/// amount and swells as the particles land, `particles` of them per item.
Quenlo::Meta::Collectibles::CollectibleCounter& BuildLabelCounter(Platform::GameObject& object, int label,
                                                                  float particles);
} // namespace GameContent
