#pragma once
// The coin flight of the reward screen: pooled coins pop up around a start point one after the
// other, spin and fly to the coin counter; each arrival calls back, so the counter counts them in
// as they land. The pool grows when asked for more coins than it holds.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Transform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CoinCollect_Pool : public Platform::Component
{
public:
    static constexpr float PopSeconds = 0.5f;
    static constexpr float FlightDelay = 0.5f;
    static constexpr float FlightSeconds = 1.f;
    static constexpr float SpinDelay = 0.35f;
    static constexpr float SpinSeconds = 0.75f;

    // Scene data: the coin template and how many copies are made on the first frame.
    std::string coinMover;
    int32_t poolSize = 0;
    /// Centre of the spawn area and the two destinations; UI rectangles of this pool's canvas.
    Platform::Handle<Platform::Transform> m_startPosition;
    float m_rangeStart = 10.f;
    Platform::Handle<Platform::Transform> m_endPosition;
    Platform::Handle<Platform::Transform> m_endPositionAB;

    std::vector<Platform::Handle<Platform::GameObject>> ar_coinMovers;

    void Start() override;

    /// Sends `coinNumber` coins, one every [min, max] seconds; `reachCallback` runs as each lands.
    void StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime, float maxSpawnIntervalTime,
                          std::function<void()> reachCallback);

private:
    Platform::Routine StartCollect(int32_t coinNumber, float minSpawnIntervalTime, float maxSpawnIntervalTime,
                                   std::function<void()> reachCallback);
    /// Makes inactive copies of the coin until the pool holds `count`.
    void Fill(int32_t count);
    /// The centre of a UI rectangle in this pool's own rectangle, where its coins are placed.
    Platform::Vector2 PointOf(const Platform::Transform& target) const;
};
