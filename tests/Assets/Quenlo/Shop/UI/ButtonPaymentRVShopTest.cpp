// The shop's video buy: offered exactly while a video is ready, it pays and grants only once its
// video is watched and the purchase can pay, at the page's base price, and only the pressed button pays.
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Shop::Shop;
constexpr int32_t Coins = ShopScreenWorld::Coins;

/// Opens the shop on the skins page and lets the buttons see it.
Shop& OpenSkins(ShopScreenWorld& run)
{
    Shop& shop = ShopScreenWorld::GetShop();
    shop.Show();
    shop.SetCategory(ShopScreenWorld::Skins);
    run.Frame();
    return shop;
}

TEST(ButtonPaymentRVShop, BuysOnlyWhenItsVideoIsWatchedAndNeverTwiceForOneTap)
{
    ShopScreenWorld run(1000);
    Shop& shop = OpenSkins(run);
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

TEST(ButtonPaymentRVShop, TakesTapsExactlyWhileAVideoIsReady)
{
    struct Case
    {
        const char* what;
        double coins;
        bool videoReady;
        bool interactable;
    };
    const Case cases[] = {
        {"no video ready", 1000, false, false},
        {"a video ready", 1000, true, true},
        {"a video ready, coins short of the base price", 149, true, true},
    };
    for (const Case& c : cases)
    {
        ShopScreenWorld run(c.coins);
        run.sdk.SetRewardedVideoAvailable(c.videoReady);
        OpenSkins(run);
        EXPECT_EQ(run.video->button->Interactable(), c.interactable) << c.what;
        ShopScreenWorld::Tap(*run.video);
        EXPECT_EQ(run.sdk.IsRewardedVideoPlaying(), c.interactable) << c.what;
        EXPECT_EQ(run.sdk.PlayingPlacement(), c.interactable ? "Quenlo.Meta.Shop.UI.ButtonPaymentRVShop" : "")
            << c.what;
    }
    // Availability alone: the button follows each report, whatever the coins.
    ShopScreenWorld run(0);
    run.Frame();
    run.sdk.SetRewardedVideoAvailable(false);
    EXPECT_FALSE(run.video->button->Interactable());
    run.sdk.SetRewardedVideoAvailable(true);
    EXPECT_TRUE(run.video->button->Interactable());
}

TEST(ButtonPaymentRVShop, AWatchedVideoBuysNothingThatTheCoinsOrTheItemsLeftDoNotAllow)
{
    // Short of the base price: the video is watched and counted, but nothing is paid or granted.
    ShopScreenWorld poor(149);
    Shop& shop = OpenSkins(poor);
    const double owned = shop.Page()->Amount();
    ShopScreenWorld::Tap(*poor.video);
    ASSERT_TRUE(poor.sdk.FinishRewardedVideo(true));
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 149);
    EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 0);
    EXPECT_EQ(shop.RewardedVideoWatched(), 1);
}

TEST(ButtonPaymentRVShop, EverythingOwnedStillOffersTheVideoButItBuysNothing)
{
    ShopScreenWorld rich(1e6);
    Shop& shop = OpenSkins(rich);
    while (rich.buttons[0]->CanBuy())
        rich.buttons[0]->Purchase();
    ASSERT_TRUE(shop.Page()->IsMaxedOut());
    rich.Frame();
    EXPECT_TRUE(rich.video->button->Interactable());
    const double coins = ShopScreenWorld::Amount(Coins);
    const int32_t purchases = shop.NumberOfPurchaseDone();
    Platform::Log::Capture log;
    ShopScreenWorld::Tap(*rich.video);
    ASSERT_TRUE(rich.sdk.FinishRewardedVideo(true));
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), coins);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), purchases);
    EXPECT_TRUE(log.Contains("No more collectible to collect"));
}
} // namespace
