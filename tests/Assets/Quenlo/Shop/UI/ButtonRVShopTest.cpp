// The shop's coins for a video: the reward pack comes with a watched video, once, and nothing with
// a closed one.
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"
#include "Assets/Quenlo/Collectibles/CollectParticleFx.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

namespace
{
// All balances below are read for this one currency.
constexpr int32_t Coins = ShopScreenWorld::Coins;

TEST(ButtonRVShop, AWatchedVideoGivesThePackOnceAndAClosedOneNothing)
{
    // Starting from zero coins makes each balance read below equal to what the videos have
    // granted.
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

    // No frame runs between the closed video and this tap, so the button must take a new press
    // straight away. The closed video may leave no reward behind either: the balance goes from 0
    // to 100, not 200.
    ShopScreenWorld::Tap(*run.coinsForVideo);
    run.sdk.FinishRewardedVideo(true);
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 100);
    EXPECT_FALSE(run.sdk.FinishRewardedVideo(true)) << "that video is over";
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 100);
    // Two videos were started, but only the one watched to its end is counted.
    EXPECT_EQ(ShopScreenWorld::GetShop().RewardedVideoWatched(), 1);

    run.sdk.SetRewardedVideoAvailable(false);
    EXPECT_FALSE(run.coinsForVideo->button->Interactable());
}

TEST(ButtonRVShop, TheWatchedPacksCoinsFlyFromTheButtonIntoTheCoinCounter)
{
    using Quenlo::Meta::Collectibles::CollectibleCounter;
    using Quenlo::Meta::Collectibles::CollectParticleFx;
    using Quenlo::Meta::Collectibles::CollectParticleFxSO;
    // The effect's settings are registered under their asset name before the screen is built, and
    // removed at the end so that they don't stay behind in the registry.
    Platform::AssetRegistry::Set<CollectParticleFxSO>(CollectParticleFxSO::AssetName,
                                                      std::make_shared<CollectParticleFxSO>());
    ShopScreenWorld run(0);
    Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
    canvas.AddComponent<Platform::RectTransform>();
    canvas.AddComponent<Platform::Canvas>();
    CollectibleCounter& counter = GameContent::BuildCoinCounter(canvas.GetTransform());
    // The button is moved under the counter's canvas, which is also where the effect is looked up
    // below.
    Platform::GameObject& button = run.coinsForVideo->GetGameObject();
    button.AddComponent<Platform::RectTransform>();
    button.GetTransform().SetParent(&canvas.GetTransform());
    ShopScreenWorld::GetShop().Show();
    run.Frame();

    ShopScreenWorld::Tap(*run.coinsForVideo);
    run.sdk.FinishRewardedVideo(true);
    // The balance and its label part here on purpose: the coins are owned at once, while the label
    // waits for the particles.
    EXPECT_DOUBLE_EQ(ShopScreenWorld::Amount(Coins), 100) << "credited at once";
    EXPECT_EQ(counter.amountLabel->GetText(), "0") << "shown as the coins land";
    const auto* fx = canvas.GetComponentInChildren<CollectParticleFx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Particles().size(), 10u) << "a coin for every ten";
    // At most 300 frames run, so an effect that never ends fails the check below instead of
    // hanging the test. The fx pointer must not be used after this loop, as its component is gone.
    for (int frame = 0; frame < 60 * 5 && canvas.GetComponentInChildren<CollectParticleFx>(); ++frame)
        run.Frame();
    EXPECT_EQ(canvas.GetComponentInChildren<CollectParticleFx>(), nullptr);
    EXPECT_EQ(counter.amountLabel->GetText(), "100");
    Platform::AssetRegistry::Remove(CollectParticleFxSO::AssetName);
}
} // namespace
