// The coin flight of coins already in the interface: each coin's child is stretched, switched on
// for the clip's length and off again, and more coins than objects go in batches.
#include "Assets/scripts/UI/CoinCollect_InHierarchy.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Counts how often the coin it sits on is switched on.
class Sent : public Platform::Component
{
public:
    // Counting enables, not frames, means a coin that is reused for a later batch adds one per
    // flight.
    void OnEnable() override { ++count; }
    int count = 0;
};
} // namespace

TEST(CoinCollect_InHierarchy, SendsEveryCoinInBatchesOfTheObjectsAtHand)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
    Platform::GameObject& object = Platform::GameObject::Create("Coins");
    auto& flight = object.AddComponent<CoinCollect_InHierarchy>();
    // The clip lasts 0.5 s, which is 30 frames of this clock, and sets how long a coin stays on.
    flight.clip_CoinCollect_collect = Platform::UiAnimation::Pulse("Collect", "", 1.2f, 0.5f);
    std::vector<Platform::GameObject*> coins;
    std::vector<Sent*> sent;
    for (int i = 0; i < 2; ++i)
    {
        Platform::GameObject& holder = Platform::GameObject::Create("Holder", &object.GetTransform());
        Platform::GameObject& coin =
            Platform::GameObject::Create(CoinCollect_InHierarchy::CoinChild, &holder.GetTransform());
        // The anchors start away from the corners, so the later check for 0 and 1 proves that the
        // flight stretched the coin.
        coin.AddComponent<Platform::RectTransform>().SetAnchors(Platform::Vector2(0.4f),
                                                                Platform::Vector2(0.6f));
        // Switched off before the counter is added, so that adding it does not count as a first
        // enable.
        coin.SetActive(false);
        sent.push_back(&coin.AddComponent<Sent>());
        coins.push_back(&coin);
        // The flight is given the holder and has to find the coin below it by the CoinChild name.
        flight.ar_coinCollect.emplace_back(&holder);
    }
    world.Tick();

    flight.StartCoinCollect(5, 0.1f, 0.1f);
    world.Tick();
    EXPECT_TRUE(coins[0]->ActiveSelf());
    const Platform::RectTransform& rect = *coins[0]->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), Platform::Vector2(0.f));
    EXPECT_EQ(rect.AnchorMax(), Platform::Vector2(1.f));
    int mostAtOnce = 0;
    // 240 frames are 4 s, room for the three batches that five coins need with two objects: 2 + 2
    // + 1.
    for (int frame = 0; frame < 240; ++frame)
    {
        world.Tick();
        // Adding the two active flags gives the coins in flight this frame, so the maximum shows
        // whether the objects really fly together.
        mostAtOnce = std::max(mostAtOnce, int(coins[0]->ActiveSelf()) + int(coins[1]->ActiveSelf()));
    }
    EXPECT_EQ(sent[0]->count + sent[1]->count, 5);
    // The odd coin of the last batch goes to the first object, so it flies three times and the
    // second twice.
    EXPECT_EQ(sent[0]->count, 3);
    EXPECT_EQ(mostAtOnce, 2);
    EXPECT_FALSE(coins[0]->ActiveSelf());
    EXPECT_FALSE(coins[1]->ActiveSelf());
}
