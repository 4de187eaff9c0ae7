#pragma once
// The coins that fly from the reward screen to the coin counter, and the win's confetti.
namespace Platform
{
class GameObject;
class Transform;
} // namespace Platform
class RewardScreen;

namespace CoinsContent
{
/// The flying coin's template.
inline constexpr const char* CoinTemplate = "CoinMover";
/// Coins made in advance: the reward's flight needs 20.
inline constexpr int PoolSize = 24;

/// Registers the coin's template.
void Register();
/// The coin flight on top of the screens' canvas, from the reward shown to `destination` (a UI
/// rectangle of the coin counter), as `reward`'s coin animation.
void BuildCoinFlight(Platform::GameObject& canvas, RewardScreen& reward, Platform::Transform& destination);
/// Confetti cannons at the race camera's lower corners; the game master must exist.
void BuildConfetti();
} // namespace CoinsContent
