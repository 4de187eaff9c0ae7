// The purchase roll on a random page: nothing is paid or granted until it settles, then exactly
// one buy by the button that started it; a second press meanwhile (the coin buttons are not
// pressable then), or the shop closing, adds or charges nothing. An order-bought page buys at once.
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Quenlo::Meta::Shop::Shop;
using Quenlo::Meta::Shop::ShopPurchaseData;
constexpr int32_t Coins = ShopScreenWorld::Coins;
constexpr float Duration = 1.f;

std::shared_ptr<ShopPurchaseData> Roll()
{
    auto data = std::make_shared<ShopPurchaseData>();
    data->tickRateCurve = Platform::AnimationCurve::Linear(0.f, 12.f, 1.f, 3.f);
    data->duration = Duration;
    return data;
}

TEST(ShopPurchase, ARandomPageRollsThenBuysOnceForTheButtonThatStartedIt)
{
    ShopScreenWorld run(1000);
    run.purchase->data = Roll();
    Shop& shop = ShopScreenWorld::GetShop();
    shop.Show();
    shop.SetCategory(ShopScreenWorld::Skins);
    const double owned = shop.Page()->Amount();

    run.buttons[0]->buttonHandler->onClick();
    ASSERT_TRUE(run.purchase->IsRolling());
    run.buttons[1]->buttonHandler->onClick();
    run.Frame();
    for (const auto* button : run.buttons)
        EXPECT_FALSE(button->buttonHandler->Interactable())
            << "no coin button looks pressable while it rolls";
    ShopScreenWorld::Tap(*run.video);
    run.sdk.FinishRewardedVideo(true);
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 1000) << "nothing paid while it rolls";
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned);

    for (int frame = 0; frame < 90 && run.purchase->IsRolling(); ++frame)
        run.Frame();
    EXPECT_FALSE(run.purchase->IsRolling()) << "settles after its duration";
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 850)
        << "one buy at the coin price, however many presses";
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned + 1);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 1);
    EXPECT_FALSE(run.purchase->IsPayer(*run.buttons[0])) << "the next press starts afresh";
    run.Frame();
    EXPECT_TRUE(run.buttons[1]->buttonHandler->Interactable()) << "pressable again once it settles";

    // Closed mid-roll: called off, nothing charged, and the next roll pays again.
    run.buttons[1]->buttonHandler->onClick();
    ASSERT_TRUE(run.purchase->IsRolling());
    shop.Hide();
    EXPECT_FALSE(run.purchase->IsRolling());
    for (int frame = 0; frame < 90; ++frame)
        run.Frame();
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 850);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 1);
}

TEST(ShopPurchase, AnOrderedPageBuysAtOnceAndAClosedShopNotAtAll)
{
    ShopScreenWorld run(1000);
    run.purchase->data = Roll();
    Shop& shop = ShopScreenWorld::GetShop();
    EXPECT_FALSE(run.purchase->Begin(*run.buttons[0])) << "the shop is closed";
    EXPECT_FALSE(run.purchase->HasItemLeft());

    shop.Show();
    shop.SetCategory(ShopScreenWorld::Balls);
    run.buttons[0]->buttonHandler->onClick();
    EXPECT_FALSE(run.purchase->IsRolling());
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 800);
}
} // namespace
