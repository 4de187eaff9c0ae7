// The coin flight that makes a coin per coin: where they appear, when they set off and land, and
// that each copy goes once it has landed.
#include "Assets/scripts/UI/CoinCollect_Instantiate.h"
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/GameContent.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UiAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Platform::RectTransform;
using Platform::Vector2;

// The flight on a canvas of its own, with clips of 0.5 s (spawn) and 1 s (collect).
struct Flight
{
    Flight()
    {
        // Content is registered before the flight is set up, because the coin it copies is named
        // by a content template.
        GameContent::Register();
        Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        Platform::GameObject& area = Platform::GameObject::Create("Coins", &canvas.GetTransform());
        area.AddComponent<RectTransform>().Stretch();
        coins = &area.AddComponent<CoinCollect_Instantiate>();
        coins->coin = CoinsContent::CoinTemplate;
        coins->clip_spawn = Platform::UiAnimation::Pulse("Spawn", "", 1.2f, 0.5f);
        coins->clip_collect = Platform::UiAnimation::Pulse("Collect", "", 1.1f, 1.f);
        coins->spawnCenter = Vector2(100.f, -200.f);
        coins->endPosition = Vector2(400.f, 800.f);
        world.Tick();
    }
    // Reads the children afresh at each call and takes each one for a coin, which holds because
    // nothing else is put under the area. The pointers are good only until a coin lands and is
    // destroyed.
    std::vector<RectTransform*> Flying() const
    {
        std::vector<RectTransform*> found;
        Platform::Transform& own = coins->GetTransform();
        for (size_t i = 0; i < own.ChildCount(); ++i)
            found.push_back(own.GetChild(i)->GetGameObject().GetComponent<RectTransform>());
        return found;
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so 0.05 s gives 3 ticks even if the product
        // comes out just under 3.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            world.Tick();
    }

    // Member initialisers run before the constructor body, so the world already exists when the
    // first object is created there.
    Platform::World world{std::make_unique<Platform::VirtualClock>(1.0 / 60.0)};
    CoinCollect_Instantiate* coins = nullptr;
};
} // namespace

TEST(CoinCollect_Instantiate, CoinsAppearInTheSpawnAreaOfEitherShape)
{
    Flight flight;
    for (const bool circle : {true, false})
    {
        flight.coins->spawnInCircle = circle;
        // The point may differ from call to call, so many are drawn for each shape; one good point
        // would say little about the bounds.
        for (int i = 0; i < 200; ++i)
        {
            const Vector2 d = flight.coins->SpawnPoint() - flight.coins->spawnCenter;
            if (circle)
                EXPECT_LE(glm::length(d), flight.coins->spawnRadius + 1e-3f);
            else
            {
                // The centre is the middle of the rectangle, so a point may lie at most half the
                // size away on each axis, plus a little for rounding.
                EXPECT_LE(std::abs(d.x), flight.coins->spawnSize.x * 0.5f + 1e-3f);
                EXPECT_LE(std::abs(d.y), flight.coins->spawnSize.y * 0.5f + 1e-3f);
            }
        }
    }
}

TEST(CoinCollect_Instantiate, EachCoinWaitsItsSpawnGlidesToTheEndAndGoes)
{
    Flight flight;
    // With both timing arguments at zero the three coins are out together within the first 3
    // frames, so one timeline fits them all.
    flight.coins->StartCoinCollect(3, 0.f, 0.f);
    flight.Run(0.05);
    std::vector<RectTransform*> made = flight.Flying();
    ASSERT_EQ(made.size(), 3u);
    std::vector<Vector2> starts;
    for (const RectTransform* coin : made)
    {
        starts.push_back(coin->AnchoredPosition());
        EXPECT_LE(glm::length(starts.back() - flight.coins->spawnCenter), flight.coins->spawnRadius + 1e-3f);
    }
    // Still where it appeared until the spawn clip is over, then on its way.
    flight.Run(0.4);
    // Now at 0.45 s, short of the 0.5 s spawn clip, so the positions must be exactly equal, with
    // no tolerance.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->AnchoredPosition(), starts[i]);
    flight.Run(0.6);
    for (size_t i = 0; i < made.size(); ++i)
    {
        // Progress is the distance covered over the whole distance from this coin's own start. At
        // 1.05 s the 1 s glide is about 0.55 s old, and the wide range from 0.3 to 0.7 leaves room
        // for easing.
        const float done = glm::length(made[i]->AnchoredPosition() - starts[i]) /
                           glm::length(flight.coins->endPosition - starts[i]);
        EXPECT_GT(done, 0.3f);
        EXPECT_LT(done, 0.7f);
    }
    // Landed exactly on the end, then gone a moment later.
    flight.Run(0.5);
    // At 1.55 s the glide, due to end at 1.5 s, is over but the copies must still exist. The count
    // is asserted first because the loop below reads the old pointers, which would dangle had the
    // coins gone.
    ASSERT_EQ(flight.Flying().size(), 3u);
    for (const RectTransform* coin : made)
        EXPECT_EQ(coin->AnchoredPosition(), flight.coins->endPosition);
    // By 1.75 s the copies are destroyed, so the check asks for the children again and leaves the
    // old pointers alone.
    flight.Run(0.2);
    EXPECT_TRUE(flight.Flying().empty());
}
