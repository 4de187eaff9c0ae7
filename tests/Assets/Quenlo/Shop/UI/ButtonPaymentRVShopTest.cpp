// The shop's video buy: it pays and grants only once its video is watched, at the page's base
// price, and only the pressed button pays.
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Shop::Shop;
constexpr int32_t Coins = ShopScreenWorld::Coins;

TEST(ButtonPaymentRVShop, BuysOnlyWhenItsVideoIsWatchedAndNeverTwiceForOneTap)
{
    ShopScreenWorld run(1000);
    Shop& shop = ShopScreenWorld::GetShop();
    shop.Show();
    shop.SetCategory(ShopScreenWorld::Skins);
    run.Frame();
    const double owned = shop.Page()->Amount();
    ASSERT_TRUE(run.video->button->Interactable());
    EXPECT_EQ(run.video->cost->GetText(), "150");

    // Started, then closed early: nothing is paid or granted, and no video is counted.
    ShopScreenWorld::Tap(*run.video);
    ASSERT_TRUE(run.sdk.IsRewardedVideoPlaying());
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 1000) << "nothing while the video plays";
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned);
    run.sdk.FinishRewardedVideo(false);
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 1000) << "a closed video buys nothing";
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 0);
    EXPECT_EQ(shop.RewardedVideoWatched(), 0);

    // Watched twice: one item each, at the base price, though the coin price grows meanwhile.
    for (double coinsAfter : {850., 700.})
    {
        run.Frame();
        ShopScreenWorld::Tap(*run.video);
        ASSERT_TRUE(run.sdk.FinishRewardedVideo(true));
        EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), coinsAfter) << "paid once, by the video buy alone";
    }
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned + 2);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 2);
    EXPECT_EQ(shop.RewardedVideoWatched(), 2);
    EXPECT_EQ(run.buttons[0]->cost->GetText(), "500") << "the coin price after two bought";

    // A coin tap now pays the coin price alone: the video buy hears the buy and stays out of it.
    run.buttons[0]->buttonHandler->onClick();
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 200);
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned + 3);
}

TEST(ButtonPaymentRVShop, TakesNoTapWithoutAVideoTheCoinsOrAnItemLeft)
{
    struct Case
    {
        const char* what;
        double coins;
        bool videoReady;
        bool shopOpen;
    };
    const Case cases[] = {
        {"no video ready", 1000, false, true},
        {"coins short of the base price", 149, true, true},
        {"the shop closed", 1000, true, false},
    };
    for (const Case& c : cases)
    {
        ShopScreenWorld run(c.coins);
        run.sdk.SetRewardedVideoAvailable(c.videoReady);
        Shop& shop = ShopScreenWorld::GetShop();
        if (c.shopOpen)
        {
            shop.Show();
            shop.SetCategory(ShopScreenWorld::Skins);
        }
        run.Frame();
        EXPECT_FALSE(run.video->button->Interactable()) << c.what;
        ShopScreenWorld::Tap(*run.video);
        EXPECT_FALSE(run.sdk.IsRewardedVideoPlaying()) << c.what << ": no video asked for";
        EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), c.coins) << c.what;
    }

    // Everything owned: nothing left to buy, so no video is offered for it.
    ShopScreenWorld rich(1e6);
    Shop& shop = ShopScreenWorld::GetShop();
    shop.Show();
    shop.SetCategory(ShopScreenWorld::Skins);
    while (rich.buttons[0]->CanBuy())
        rich.buttons[0]->Purchase();
    ASSERT_TRUE(shop.Page()->IsMaxedOut());
    rich.Frame();
    EXPECT_FALSE(rich.video->button->Interactable());
}
} // namespace
