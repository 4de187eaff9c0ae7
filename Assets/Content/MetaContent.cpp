/*
 * Builds the objects behind the meta features: one registry object that receives the collectible,
 * trade and shop patches, and the counters that display or receive collectibles. Both counter
 * builders bind a counter to a label and id, and give it an animator running the same shared pulse
 * controller. They differ in who owns the object: the coin counter gets a new one under a parent,
 * the label counter is fitted to the caller's.
 */
#include "Assets/Content/MetaContent.h"

#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/Quenlo/Collectibles/CollectiblePatch.h"
#include "Assets/Quenlo/Pattern/FabricTailor.h"
#include "Assets/Quenlo/Shop/ShopPatch.h"
#include "Assets/Quenlo/Trade/TradePatch.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/AnimatorLayer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiAnimation.h"

#include <memory>

namespace GameContent
{
void BuildMetaRegistry()
{
    using Quenlo::Pattern::FabricTailor;
    // With an instance already set, the call ends before any object or factory is made.
    if (FabricTailor::instance)
        return;
    // Factories instead of finished patches, because each patch needs a DataLayer that this
    // function does not have; whoever runs the factory passes it in.
    std::vector<FabricTailor::PatchFactory> patches = {
        [](Quenlo::Data::DataLayer& data)
        { return Quenlo::Pattern::FabricPatch::Create<Quenlo::Meta::Collectibles::CollectiblePatch>(data); },
        [](Quenlo::Data::DataLayer& data)
        { return Quenlo::Pattern::FabricPatch::Create<Quenlo::Meta::Trade::TradePatch>(data); },
        [](Quenlo::Data::DataLayer& data)
        { return Quenlo::Pattern::FabricPatch::Create<Quenlo::Meta::Shop::ShopPatch>(data); },
    };
    Platform::GameObject::Create("FabricTailor").AddComponent<FabricTailor>(std::move(patches));
}

namespace
{
// "Idle" holds the counter still; "Collect" swells it once as coins land.
std::shared_ptr<const Platform::AnimatorController> CounterPulse()
{
    // The cache owns nothing: while a counter's controller is still held somewhere, the next call
    // shares it, and once the last holder lets go, lock() gives null and a new one is built.
    static std::weak_ptr<const Platform::AnimatorController> cached;
    if (auto controller = cached.lock())
        return controller;
    auto controller = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = controller->AddLayer("Counter");
    layer.AddState(Quenlo::Meta::Collectibles::CollectibleCounter::IdleState, 1.f);
    layer.AddState(Quenlo::Meta::Collectibles::CollectibleCounter::CollectState,
                   Platform::UiAnimation::Pulse("CoinCounterPulse", "", 1.15f, 0.25f));
    cached = controller;
    return controller;
}
} // namespace

Quenlo::Meta::Collectibles::CollectibleCounter& BuildCoinCounter(Platform::Transform& parent)
{
    Platform::GameObject& object = Platform::GameObject::Create("CoinCounter", &parent);
    object.AddComponent<Platform::RectTransform>();
    auto& counter = object.AddComponent<Quenlo::Meta::Collectibles::CollectibleCounter>();
    counter.amountLabel = Platform::Handle<Platform::Text>(&object.AddComponent<Platform::Text>());
    counter.animation =
        Platform::Handle<Platform::Animator>(&object.AddComponent<Platform::Animator>(CounterPulse()));
    counter.m_shortString = true;
    // A coin flies in for every ten collected.
    counter.fxAmountRatio = 0.1f;
    counter.collectibleReference = Quenlo::Meta::Collectibles::LabeledCollectible(CurrencyLabel, CoinsId);
    return counter;
}

// No amountLabel is set here, so there is no text to fill.
Quenlo::Meta::Collectibles::CollectibleCounter& BuildLabelCounter(Platform::GameObject& object, int label,
                                                                  float particles)
{
    auto& counter = object.AddComponent<Quenlo::Meta::Collectibles::CollectibleCounter>();
    counter.animation =
        Platform::Handle<Platform::Animator>(&object.AddComponent<Platform::Animator>(CounterPulse()));
    // Same ratio as the coin counter's: 1 gives a particle per item, 0.1 one for every ten.
    counter.fxAmountRatio = particles;
    // Id 0 covers the whole label, where the coin counter names the single id CoinsId.
    counter.collectibleReference = Quenlo::Meta::Collectibles::LabeledCollectible(label, 0);
    return counter;
}
} // namespace GameContent
