#pragma once
// A coin flight made of coins already in the interface: each sends its child "Coin", stretched
// over it and switched on, which its own animation then moves; it is switched off after the clip's
// length. More coins than there are objects go in batches, each once the last is back. No
// arrival calls back; the reward screen uses the pooled flight instead.
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

class CoinCollect_InHierarchy : public Platform::Component
{
public:
    static constexpr const char* CoinChild = "Coin";

    // Scene data.
    std::vector<Platform::Handle<Platform::GameObject>> ar_coinCollect;
    /// The coins' own animation; only its length is read.
    std::shared_ptr<const Platform::AnimationClip> clip_CoinCollect_collect;

    float ClipSeconds() const { return clip_CoinCollect_collect ? clip_CoinCollect_collect->Length() : 0.f; }
    /// Sends `coinNumber` coins, one every [min, max] seconds.
    void StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime, float maxSpawnIntervalTime);

private:
    Platform::Routine StartCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                   float maxSpawnIntervalTime);
    Platform::Routine SwitchOffAfterTheClip(Platform::Handle<Platform::GameObject> coin);
};
