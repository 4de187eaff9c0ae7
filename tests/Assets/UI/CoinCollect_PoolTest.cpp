// The coin flight on its own canvas: the reach callback runs once per coin, the first one after
// the pop-up delay and the flight, each coin lands on the destination the A/B flags choose, and a
// pool smaller than the flight grows instead of leaving coins out.
#include "Assets/scripts/UI/CoinCollect_Pool.h"
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

namespace
{
// Flies coins in a small world of its own and checks when and where they land. Each test builds a
// Flight, sets poolSize, ticks once so that the pool is filled, then calls Send, which starts the
// coins and ticks the clock while a callback writes to landedAt and landedOn. The tests judge
// those two lists and the pool's ar_coinMovers. A test that needs other config flags sets them
// after building its Flight, because the constructor restores the defaults.
struct Flight
{
    Flight()
    {
        GameContent::Register();
        RemoteConfigLoader::RestoreDefaults();
        world.AddSystem<Platform::TweenSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Platform::Canvas>();
        GameObject& object = GameObject::Create("Pool", &canvas.GetTransform());
        object.AddComponent<RectTransform>().Stretch();
        pool = &object.AddComponent<CoinCollect_Pool>();
        pool->coinMover = CoinsContent::CoinTemplate;
        pool->m_startPosition = Mark(canvas, Vector2(0.5f, 0.4f));
        pool->m_endPosition = Mark(canvas, Vector2(0.9f, 0.95f));
        pool->m_endPositionAB = Mark(canvas, Vector2(0.1f, 0.95f));
    }
    // The config is static and outlives the fixture, so flags set by one test would otherwise
    // carry over into the next.
    ~Flight() { RemoteConfigLoader::RestoreDefaults(); }

    // Both anchors are the same point, so the mark sits at that fraction of the canvas: (0.9,
    // 0.95) is near the top right corner and (0.1, 0.95) near the top left.
    static Platform::Handle<Platform::Transform> Mark(GameObject& canvas, Vector2 anchor)
    {
        GameObject& mark = GameObject::Create("Mark", &canvas.GetTransform());
        auto& rect = mark.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        return Platform::Handle<Platform::Transform>(&mark.GetTransform());
    }
    static Vector2 Centre(const Platform::Handle<Platform::Transform>& mark)
    {
        return mark.Get()->GetGameObject().GetComponent<RectTransform>()->Rect().Center();
    }

    // Sends `coins` and runs three seconds; records when each lands and where the coins are.
    void Send(int coins)
    {
        // Every landing records all the coins inactive at that moment, so a coin that landed
        // earlier is recorded again and landedOn can hold more entries than there were coins.
        pool->StartCoinCollect(coins, 0.01f, 0.02f,
                               [this]
                               {
                                   landedAt.push_back(world.GetTime().time - startedAt);
                                   for (const auto& coin : pool->ar_coinMovers)
                                       if (!coin.Get()->ActiveSelf())
                                           landedOn.push_back(
                                               coin.Get()->GetComponent<RectTransform>()->Rect().Center());
                               });
        // No tick passes between the call and this line, so the times count from the start of the
        // flight; the callback reads startedAt only later, during the ticks.
        startedAt = world.GetTime().time;
        for (int frame = 0; frame < 180; ++frame)
            world.Tick();
    }

    Platform::World world{std::make_unique<Platform::VirtualClock>(1.0 / 60.0)};
    CoinCollect_Pool* pool = nullptr;
    double startedAt = 0.0;
    std::vector<double> landedAt;
    std::vector<Vector2> landedOn;
};
} // namespace

TEST(CoinCollect_Pool, TwentyCoinsCallBackTwentyTimesTheFirstAfterItsDelayAndFlight)
{
    Flight flight;
    flight.pool->poolSize = CoinsContent::PoolSize;
    flight.world.Tick();
    ASSERT_EQ(flight.pool->ar_coinMovers.size(), static_cast<size_t>(CoinsContent::PoolSize));
    flight.Send(20);
    ASSERT_EQ(flight.landedAt.size(), 20u);
    // The clock moves in whole frames, so the delay and the flight can each end up to a frame
    // late, hence the tolerance of two.
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(flight.landedAt.front(), CoinCollect_Pool::FlightDelay + CoinCollect_Pool::FlightSeconds,
                2 * frame);
    // 19 take-offs 0.01 to 0.02 s apart, each waiting at least a frame.
    EXPECT_GE(flight.landedAt.back() - flight.landedAt.front(), 19 * 0.01 - frame);
    // At most 19 * (0.02 + 0.0167) + 0.0167, about 0.71 s, between the first landing and the last.
    EXPECT_LE(flight.landedAt.back() - flight.landedAt.front(), 19 * (0.02 + frame) + frame);
    for (const auto& coin : flight.pool->ar_coinMovers)
        EXPECT_FALSE(coin.Get()->ActiveSelf());
}

TEST(CoinCollect_Pool, CoinsLandOnTheDestinationOfTheRewardLayoutInUse)
{
    struct Case
    {
        bool improveVisual, uiFinal, improved;
    };
    // Either flag alone is enough to send the coins to m_endPositionAB.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}})
    {
        Flight flight;
        RemoteConfigLoader::ABTestingConfig.improveVisual = c.improveVisual;
        RemoteConfigLoader::ABTestingConfig.uiFinal = c.uiFinal;
        flight.pool->poolSize = 3;
        flight.world.Tick();
        flight.Send(3);
        const Vector2 end =
            Flight::Centre(c.improved ? flight.pool->m_endPositionAB : flight.pool->m_endPosition);
        // With no landing recorded the loop below would check nothing and pass.
        ASSERT_FALSE(flight.landedOn.empty());
        for (const Vector2 at : flight.landedOn)
        {
            EXPECT_NEAR(at.x, end.x, 0.01f) << c.improveVisual << c.uiFinal;
            EXPECT_NEAR(at.y, end.y, 0.01f) << c.improveVisual << c.uiFinal;
        }
    }
}

TEST(CoinCollect_Pool, APoolSmallerThanTheFlightGrowsSoEveryCoinLands)
{
    // From 8 the pool has to add 12 coins, from 0 all 20; ending at exactly 20 also shows that it
    // adds no spare ones.
    for (const int poolSize : {8, 0})
    {
        Flight flight;
        flight.pool->poolSize = poolSize;
        flight.world.Tick();
        flight.Send(20);
        EXPECT_EQ(flight.landedAt.size(), 20u) << poolSize;
        EXPECT_EQ(flight.pool->ar_coinMovers.size(), 20u) << poolSize;
    }
}
