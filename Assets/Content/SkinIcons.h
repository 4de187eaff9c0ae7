#pragma once
// The shop's icons, painted from the skins' looks: each ball as a lit sphere, each body skin as
// the runner's head and shoulders wearing its pieces, the two categories, the coin and the coin
// pack. Under the names the meta records give ("Icons/BallLava", "Icons/SkinNinja", "Icons/Ball",
// "Icons/Skin", "Icons/Coin", "Icons/CoinPack").
#include <string>
#include <vector>

namespace SkinIcons
{
inline constexpr int Size = 128;

/// Puts every icon in the asset registry (painted once per run); before the collectibles are made.
void RegisterAssets();
/// The names RegisterAssets fills.
std::vector<std::string> Names();
} // namespace SkinIcons
