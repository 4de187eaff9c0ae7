#pragma once
// A coin flight that makes a new coin per coin: each appears at a random point of a circle or a
// rectangle of its own rectangle, waits its spawn clip's length, glides to the end point over
// its collect clip's length along `lerpCurve`, lands exactly there and is destroyed a moment
// later. No arrival calls back; the reward screen uses the pooled flight instead.
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/UI/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>

class CoinCollect_Instantiate : public Platform::Component
{
public:
    /// Seconds a coin lives on after it has landed.
    static constexpr float LingerSeconds = 0.1f;

    // Scene data.
    std::string coin;
    /// Share of the way done (0..1) at each share of the glide's time (0..1).
    Platform::AnimationCurve lerpCurve = Platform::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    /// Only their lengths are read: the wait before the glide and the glide itself.
    std::shared_ptr<const Platform::AnimationClip> clip_spawn;
    std::shared_ptr<const Platform::AnimationClip> clip_collect;
    /// Spawn area, as anchored positions in this object's rectangle: a circle of `spawnRadius`
    /// around `spawnCenter`, or, without `spawnInCircle`, a rectangle of `spawnSize` centred there.
    bool spawnInCircle = true;
    Platform::Vector2 spawnCenter{0.f};
    float spawnRadius = 100.f;
    Platform::Vector2 spawnSize{200.f, 200.f};
    Platform::Vector2 endPosition{0.f};

    /// Sends `coinNumber` coins, one every [min, max] seconds.
    void StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime, float maxSpawnIntervalTime);
    /// A random point of the spawn area.
    Platform::Vector2 SpawnPoint() const;
    float SpawnSeconds() const { return clip_spawn ? clip_spawn->Length() : 0.f; }
    float CollectSeconds() const { return clip_collect ? clip_collect->Length() : 0.f; }

private:
    Platform::Routine StartCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                   float maxSpawnIntervalTime);
    Platform::Routine Fly(Platform::Handle<Platform::RectTransform> flying, Platform::Vector2 from);
};
