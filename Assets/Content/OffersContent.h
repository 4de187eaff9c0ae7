#pragma once
// The rewarded-video offers on the screens: each is built into its slot of a screen's layout, a
// coloured rounded button with the video icon (a loading ring while no video is ready), its words,
// and a gentle pulse while a video is ready.
class BTN_NoThanks;
class RVBTN_Revive;
class RvButtonAttackOpponent;
class RvButtonMultiplier;
class RvButonSkip;
class RvButtonStartBoost;
namespace Quenlo::Meta::Shop::UI
{
class ButtonPaymentRVShop;
class ButtonRVShop;
} // namespace Quenlo::Meta::Shop::UI

namespace Platform
{
class GameObject;
}

namespace OffersContent
{
RvButtonStartBoost& StartBoost(Platform::GameObject& slot);
RvButtonAttackOpponent& AttackOpponent(Platform::GameObject& slot);
RvButtonMultiplier& Multiplier(Platform::GameObject& slot);
RvButonSkip& Skip(Platform::GameObject& slot);
/// Canvas units kept free right of the shop offers' captions, for the coin drawn there.
inline constexpr float CoinRoom = 110.f;
/// The shop's buy for a video (its caption shows the price) and its coins for a video.
Quenlo::Meta::Shop::UI::ButtonPaymentRVShop& ShopPayment(Platform::GameObject& slot);
Quenlo::Meta::Shop::UI::ButtonRVShop& ShopCoins(Platform::GameObject& slot);
/// The revive offer (always shown) and a "No thanks" refusal in words.
RVBTN_Revive& Revive(Platform::GameObject& slot);
BTN_NoThanks& NoThanks(Platform::GameObject& slot);

/// The sandbox entry that shows the revive offer above its refusal.
inline constexpr const char* ReviveSandbox = "Offers_Revive";
/// Registers the sandbox entry (Templates).
void Register();
} // namespace OffersContent
