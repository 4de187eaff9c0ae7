/*
 * Connects changes of collectible amounts to the counters that show them, and builds the
 * flying-particle effect. A change reported by the view model goes straight to each matching
 * counter. Play then takes that amount off the shown figures again and creates particles whose
 * shares add up to it, so it has to be called after the change was shown. Counters are kept as
 * handles, checked at each use, because one may vanish at any time.
 */
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"

#include "Assets/Quenlo/Collectibles/CollectParticleFx.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Seeds.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
CollectibleFxService::~CollectibleFxService()
{
    StopListening();
}

void CollectibleFxService::OnInitialize(Pattern::FabricRetailer& retailer)
{
    WaitViewModel(retailer, m_viewModel);
}

void CollectibleFxService::OnInitializationComplete()
{
    // The flag keeps a repeated call from subscribing twice, which would count every change
    // double.
    if (!m_viewModel || m_listening)
        return;
    m_viewModel->collectibleAmountChanged.Add(this, &CollectibleFxService::OnCollectibleAmountChanged);
    m_listening = true;
}

void CollectibleFxService::AddTarget(CollectibleCounter& counter)
{
    m_targets.emplace_back(&counter);
}

void CollectibleFxService::RemoveTarget(CollectibleCounter& counter)
{
    // Handles whose counter no longer exists are swept out along with the one asked for.
    m_targets.erase(std::remove_if(m_targets.begin(), m_targets.end(),
                                   [&](const Platform::Handle<CollectibleCounter>& target)
                                   { return !target || target.Get() == &counter; }),
                    m_targets.end());
}

void CollectibleFxService::OnCollectibleAmountChanged(ICollectible* target, double delta)
{
    // A copy: a counter may detach itself while it refreshes.
    const auto targets = m_targets;
    for (const auto& handle : targets)
        if (CollectibleCounter* counter = handle.Get();
            counter && counter->IsCandidateForCollectible(*target))
            counter->RefreshAmount(delta);
}

int CollectibleFxService::ParticleCount(double amount, float ratio)
{
    // A hair below the product: a ratio such as 0.1 held as a float is a little more than 0.1.
    const double wanted = std::ceil(std::fabs(amount) * static_cast<double>(ratio) - 1e-6);
    // Written as a negation so that NaN also ends up as one particle. At least one is needed to
    // carry the amount.
    if (!(wanted >= 1.0))
        return 1;
    // The cap is tested before the cast, since a huge double does not fit an int.
    return wanted >= MaxParticles ? MaxParticles : static_cast<int>(wanted);
}

namespace
{
// The outermost canvas above `rect`: the effect is drawn over everything of it.
Platform::Canvas* RootCanvas(const Platform::RectTransform& rect)
{
    Platform::Canvas* root = nullptr;
    // Climbs to the top without stopping at the first canvas, so the last one found wins.
    for (const Platform::Transform* t = &rect.GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<Platform::Canvas>())
            root = canvas;
    return root;
}

// Draws for the effect come from a stream of their own and leave the game's sequence as it was.
class OwnDraws
{
public:
    // The state is saved in the initializer list, before the body reseeds the generator; the
    // destructor puts it back on every way out of the scope.
    OwnDraws() : m_saved(Platform::Random::GetState())
    {
        Platform::Random::InitState(static_cast<int32_t>(Platform::Seeds::Next("collectFx")));
    }
    ~OwnDraws() { Platform::Random::SetState(m_saved); }
    OwnDraws(const OwnDraws&) = delete;
    OwnDraws& operator=(const OwnDraws&) = delete;

private:
    Platform::Random::State m_saved;
};
} // namespace

Platform::Handle<Platform::GameObject> CollectibleFxService::Play(const ICollectible& target, double amount,
                                                                  Platform::RectTransform& source)
{
    Platform::Canvas* canvas = RootCanvas(source);
    std::vector<CollectibleCounter*> receivers;
    for (const auto& handle : m_targets)
        if (CollectibleCounter* counter = handle.Get();
            counter && counter->IsCandidateForCollectible(target) &&
            counter->GetGameObject().ActiveInHierarchy() &&
            counter->GetGameObject().GetComponent<Platform::RectTransform>())
            receivers.push_back(counter);
    // Leaves before anything is held back, so without an effect the counters simply keep the full
    // amount they show.
    if (amount == 0 || !std::isfinite(amount) || !canvas || receivers.empty())
        return {};

    Platform::GameObject& layer = Platform::GameObject::Create("CollectFx", &canvas->GetTransform());
    layer.AddComponent<Platform::RectTransform>().Stretch();
    auto look = Platform::AssetRegistry::Get<CollectParticleFxSO>(CollectParticleFxSO::AssetName);
    auto& fx =
        layer.AddComponent<CollectParticleFx>(look, Platform::Handle<Platform::RectTransform>(&source));
    const CollectParticleFxSO& shape = fx.Look();
    const bool hasIcon = target.Icon() != nullptr;
    const float firstGather = shape.spreadDuration + shape.transitionDuration;

    // Must live until the last particle is made, as each one draws random numbers in the loop.
    OwnDraws draws;
    for (CollectibleCounter* counter : receivers)
    {
        const int count = ParticleCount(amount, counter->fxAmountRatio);
        const double share = amount / count;
        // Each receiver holds back and regains the whole amount. One showing 150 after a gain of
        // 50 drops to 100 and climbs back to 150 as its particles land.
        counter->HoldBack(amount);
        for (int i = 0; i < count; ++i)
        {
            Platform::GameObject& object = Platform::GameObject::Create("Particle", &layer.GetTransform());
            auto& rect = object.AddComponent<Platform::RectTransform>();
            // Anchored at the layer's minimum corner, the point from which the effect measures its
            // positions.
            rect.SetAnchors(Platform::Vector2(0.f), Platform::Vector2(0.f));
            rect.SetSizeDelta(Platform::Vector2(ParticleSize));
            auto& image = object.AddComponent<Platform::Image>();
            image.SetSprite(target.Icon());
            image.SetColor(hasIcon ? Platform::Color{1.f, 1.f, 1.f, 1.f} : target.Color());
            image.SetRaycastTarget(false);

            CollectParticleFx::Particle particle;
            particle.object = Platform::Handle<Platform::GameObject>(&object);
            particle.counter = Platform::Handle<CollectibleCounter>(counter);
            // Even slots round the ring, each nudged within its own slot, at a random radius.
            const float slot =
                (static_cast<float>(i) + Platform::Random::Value()) / static_cast<float>(count);
            const Platform::Vector3 onRing = shape.disc.PointAt(slot, Platform::Random::Value());
            particle.ring = Platform::Vector2(onRing.x, onRing.y);
            // One after another, departures are spread over a single gather duration: 4 particles
            // and 1 second give delays of 0, 0.25, 0.5 and 0.75.
            particle.gatherStart =
                firstGather +
                (shape.allTogether ? 0.f : shape.gatherDuration * static_cast<float>(i) / count);
            // The last share takes what the others left, so the shares add up to the amount.
            particle.share = i + 1 < count ? share : amount - share * (count - 1);
            particle.side = i % 2 == 0 ? 1.f : -1.f;
            // Add places the particle at once, so its ring point, start time and side must be set
            // by now.
            fx.Add(std::move(particle));
        }
    }
    return Platform::Handle<Platform::GameObject>(&layer);
}

void CollectibleFxService::StopListening()
{
    if (m_listening && m_viewModel)
        m_viewModel->collectibleAmountChanged.Remove(this, &CollectibleFxService::OnCollectibleAmountChanged);
    m_listening = false;
}

void CollectibleFxService::DisposeManaged()
{
    // Has to precede clearing the view model pointer, which is needed to unsubscribe. The
    // destructor's later call then finds nothing left to do.
    StopListening();
    m_viewModel = nullptr;
    m_targets.clear();
}
} // namespace Quenlo::Meta::Collectibles
