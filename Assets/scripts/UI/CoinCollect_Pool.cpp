/*
 * Flies pooled coin copies from a start rectangle to a destination, spaced out in time by a
 * coroutine. Start fills the pool, StartCoinCollect launches StartCollect, and that activates
 * copies from the front of the pool one by one and hands each to tweens that pop, move and spin
 * it. When the move completes, the copy is deactivated for reuse and the shared callback runs.
 */
#include "Assets/scripts/UI/CoinCollect_Pool.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Templates.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/RectTransform.h"

#include <memory>

using Platform::Vector2;

void CoinCollect_Pool::Start()
{
    Fill(poolSize);
}

void CoinCollect_Pool::StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                        float maxSpawnIntervalTime, std::function<void()> reachCallback)
{
    StartRoutine(
        StartCollect(coinNumber, minSpawnIntervalTime, maxSpawnIntervalTime, std::move(reachCallback)));
}

// Parameters are taken by value because the coroutine keeps running after StartCoinCollect has
// returned.
Platform::Routine CoinCollect_Pool::StartCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                                 float maxSpawnIntervalTime,
                                                 std::function<void()> reachCallback)
{
    if (coinNumber > static_cast<int32_t>(ar_coinMovers.size()))
    {
        // A pool smaller than the flight would leave coins without a copy, and their credit unpaid.
        Platform::Log::Warning("CoinCollect_Pool: " + std::to_string(coinNumber) +
                               " coins asked of a pool of " + std::to_string(ar_coinMovers.size()) +
                               "; the pool grows");
        Fill(coinNumber);
    }
    // Every coin calls the same callback, so one that counts arrivals sees them all.
    const auto reach = std::make_shared<std::function<void()>>(std::move(reachCallback));
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    // The pool size is checked as well because Fill stops early when the template yields no copy.
    for (int32_t i = 0; i < coinNumber && i < static_cast<int32_t>(ar_coinMovers.size()); ++i)
    {
        const Platform::Transform* start = m_startPosition.Get();
        const Platform::Transform* end =
            (ab.improveVisual || ab.uiFinal ? m_endPositionAB : m_endPosition).Get();
        Platform::GameObject* coin = ar_coinMovers[static_cast<size_t>(i)].Get();
        Platform::RectTransform* rect = coin ? coin->GetComponent<Platform::RectTransform>() : nullptr;
        // Ends the whole flight, not just this coin: later coins are not sent and make no
        // callback.
        if (!start || !end || !rect)
        {
            Platform::Log::Error("CoinCollect_Pool: a coin, its start or its destination is missing");
            co_return;
        }
        // Only x and y of the sphere point are used, so coins start within m_rangeStart of the
        // centre: with 10, the direction (0.6, 0, 0.8) gives an offset of (6, 0).
        const Platform::Vector3 spread = Platform::Random::OnUnitSphere() * m_rangeStart;
        coin->SetActive(true);
        rect->SetAnchoredPosition(PointOf(*start) + Vector2(spread.x, spread.y));
        Platform::Transform& t = coin->GetTransform();
        t.SetLocalScale(Platform::Vector3(0.f));
        Platform::Tween::Scale(t, 1.f, PopSeconds).SetEase(Platform::Ease::OutBack);

        const Platform::Handle<Platform::GameObject> flying(coin);
        const Platform::Handle<Platform::RectTransform> place(rect);
        // Timed from the spawn, the move runs from 0.5 to 1.5 seconds, after the 0.5-second pop,
        // and the spin from 0.35 to 1.1, so the coin has stopped turning before it lands.
        Platform::Tween::To([place] { return place.Get()->AnchoredPosition(); },
                            [place](const Vector2& p) { place.Get()->SetAnchoredPosition(p); }, PointOf(*end),
                            FlightSeconds)
            .SetDelay(FlightDelay)
            .SetLink(*coin)
            .OnComplete(
                [flying, reach]
                {
                    if (Platform::GameObject* landed = flying.Get())
                        landed->SetActive(false);
                    // Calling an empty std::function throws; with this check a caller may pass
                    // none.
                    if (*reach)
                        (*reach)();
                });

        const int32_t turns = Platform::Random::Range(1, 4);
        Platform::Tween::LocalRotate(t, Platform::Vector3(0.f, 360.f * static_cast<float>(turns), 0.f),
                                     SpinSeconds, Platform::RotateMode::Beyond360)
            .SetEase(Platform::Ease::InCubic)
            .SetDelay(SpinDelay);
        co_await Platform::WaitSeconds(Platform::Random::Range(minSpawnIntervalTime, maxSpawnIntervalTime));
    }
}

void CoinCollect_Pool::Fill(int32_t count)
{
    while (static_cast<int32_t>(ar_coinMovers.size()) < count)
    {
        Platform::GameObject* coin = Platform::Templates::Instantiate(coinMover, &GetTransform());
        // Without this exit a failing template would keep the loop going for ever, as the pool
        // would not grow.
        if (!coin)
            return;
        coin->SetActive(false);
        ar_coinMovers.emplace_back(coin);
    }
}

Vector2 CoinCollect_Pool::PointOf(const Platform::Transform& target) const
{
    const auto* own = GetGameObject().GetComponent<Platform::RectTransform>();
    const auto* rect = target.GetGameObject().GetComponent<Platform::RectTransform>();
    if (!own || !rect)
        return Vector2(0.f);
    // Re-bases the target's centre on this pool's min corner: centre (300, 200) with own min (100,
    // 50) gives (200, 150).
    return rect->Rect().Center() - own->Rect().min;
}
