/*
 * Flies freshly made coins: one coroutine creates them at random points and spaces them out, and
 * each coin gets its own coroutine for the wait and the glide. Destruction is scheduled at
 * creation from the same clip lengths, so the glide holds a handle and stops early if its coin is
 * gone.
 */
#include "Assets/scripts/UI/CoinCollect_Instantiate.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <algorithm>
#include <cmath>

using Platform::Vector2;

void CoinCollect_Instantiate::StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                               float maxSpawnIntervalTime)
{
    StartRoutine(StartCollect(coinNumber, minSpawnIntervalTime, maxSpawnIntervalTime));
}

Vector2 CoinCollect_Instantiate::SpawnPoint() const
{
    if (!spawnInCircle)
        return spawnCenter + Vector2(Platform::Random::Range(-0.5f, 0.5f) * spawnSize.x,
                                     Platform::Random::Range(-0.5f, 0.5f) * spawnSize.y);
    // x first, then y within the chord at that x.
    const float x = Platform::Random::Range(-spawnRadius, spawnRadius);
    // Half the chord at x: radius 100 and x = 60 give 80. The floor at zero keeps rounding at the
    // rim from reaching the square root as a negative.
    const float half = std::sqrt(std::max(0.f, spawnRadius * spawnRadius - x * x));
    return spawnCenter + Vector2(x, Platform::Random::Range(-half, half));
}

Platform::Routine CoinCollect_Instantiate::StartCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                                        float maxSpawnIntervalTime)
{
    for (int32_t i = 0; i < coinNumber; ++i)
    {
        Platform::GameObject* copy = Platform::Templates::Instantiate(coin, &GetTransform());
        Platform::RectTransform* rect = copy ? copy->GetComponent<Platform::RectTransform>() : nullptr;
        // Ends the whole flight, as later coins would use the same template name.
        if (!rect)
        {
            Platform::Log::Error("CoinCollect_Instantiate: no coin template with a rectangle: " + coin);
            co_return;
        }
        const Vector2 from = SpawnPoint();
        rect->SetAnchoredPosition(from);
        // Counted from creation: clips of 0.5 and 1 second give 1.6 seconds.
        Platform::Destroy(copy, SpawnSeconds() + CollectSeconds() + LingerSeconds);
        StartRoutine(Fly(Platform::Handle<Platform::RectTransform>(rect), from));
        co_await Platform::WaitSeconds(Platform::Random::Range(minSpawnIntervalTime, maxSpawnIntervalTime));
    }
}

Platform::Routine CoinCollect_Instantiate::Fly(Platform::Handle<Platform::RectTransform> flying, Vector2 from)
{
    co_await Platform::WaitSeconds(SpawnSeconds());
    const float duration = CollectSeconds();
    // A zero duration skips the loop, and with it the division, and the coin jumps straight to its
    // end point.
    for (float elapsed = 0.f; elapsed < duration; elapsed += Platform::Time::DeltaTime())
    {
        Platform::RectTransform* rect = flying.Get();
        if (!rect)
            co_return;
        rect->SetAnchoredPosition(from + (endPosition - from) * lerpCurve.Evaluate(elapsed / duration));
        co_await Platform::NextFrame();
    }
    // The loop stops before the curve is read at 1, so the exact landing is set here.
    if (Platform::RectTransform* rect = flying.Get())
        rect->SetAnchoredPosition(endPosition);
}
