// The shop's coins for a video: the reward pack comes with a watched video, once, and nothing with
// a closed one.
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t Coins = ShopScreenWorld::Coins;

TEST(ButtonRVShop, AWatchedVideoGivesThePackOnceAndAClosedOneNothing)
{
    ShopScreenWorld run(0);
    ShopScreenWorld::GetShop().Show();
    run.Frame();
    EXPECT_EQ(run.coinsForVideo->amount->GetText(), "+100");
    ASSERT_TRUE(run.coinsForVideo->button->Interactable());

    ShopScreenWorld::Tap(*run.coinsForVideo);
    EXPECT_EQ(run.sdk.PlayingPlacement(), "Quenlo.Meta.Shop.UI.ButtonRVShop");
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 0) << "nothing while the video plays";
    run.sdk.FinishRewardedVideo(false);
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 0);

    ShopScreenWorld::Tap(*run.coinsForVideo);
    run.sdk.FinishRewardedVideo(true);
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 100);
    EXPECT_FALSE(run.sdk.FinishRewardedVideo(true)) << "that video is over";
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 100);
    EXPECT_EQ(ShopScreenWorld::GetShop().RewardedVideoWatched(), 1);

    run.sdk.SetRewardedVideoAvailable(false);
    EXPECT_FALSE(run.coinsForVideo->button->Interactable());
}
} // namespace
