/*
 * Runs the flight as coroutines: one sender walks the list of scene objects and switches on a
 * child per step, and each coin sent gets its own coroutine to switch it off. Both sides time
 * themselves by the same clip length.
 */
#include "Assets/scripts/UI/CoinCollect_InHierarchy.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/RectTransform.h"

void CoinCollect_InHierarchy::StartCoinCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                               float maxSpawnIntervalTime)
{
    StartRoutine(StartCollect(coinNumber, minSpawnIntervalTime, maxSpawnIntervalTime));
}

Platform::Routine CoinCollect_InHierarchy::StartCollect(int32_t coinNumber, float minSpawnIntervalTime,
                                                        float maxSpawnIntervalTime)
{
    // Also protects the remainder by the list's size below from a division by zero.
    if (ar_coinCollect.empty())
    {
        Platform::Log::Error("CoinCollect_InHierarchy: no coin to send");
        co_return;
    }
    // With 3 objects and 6 coins, the extra pause comes after the third coin only; the sixth is
    // the last and needs none.
    for (int32_t sent = 0; sent < coinNumber; ++sent)
    {
        Platform::GameObject* holder =
            ar_coinCollect[static_cast<size_t>(sent) % ar_coinCollect.size()].Get();
        Platform::Transform* child = holder ? holder->GetTransform().Find(CoinChild) : nullptr;
        // A holder without the child still uses up its turn and its wait, so fewer coins show than
        // were asked for.
        if (child)
        {
            if (auto* rect = child->GetGameObject().GetComponent<Platform::RectTransform>())
                rect->SetAnchors(Platform::Vector2(0.f), Platform::Vector2(1.f));
            child->GetGameObject().SetActive(true);
            StartRoutine(
                SwitchOffAfterTheClip(Platform::Handle<Platform::GameObject>(&child->GetGameObject())));
        }
        co_await Platform::WaitSeconds(Platform::Random::Range(minSpawnIntervalTime, maxSpawnIntervalTime));
        // A batch has used every object: the next starts once they are all back.
        if ((sent + 1) % static_cast<int32_t>(ar_coinCollect.size()) == 0 && sent + 1 < coinNumber)
            co_await Platform::WaitSeconds(ClipSeconds());
    }
}

Platform::Routine CoinCollect_InHierarchy::SwitchOffAfterTheClip(Platform::Handle<Platform::GameObject> coin)
{
    co_await Platform::WaitSeconds(ClipSeconds());
    // The coin may have been destroyed during the wait.
    if (Platform::GameObject* object = coin.Get())
        object->SetActive(false);
}
