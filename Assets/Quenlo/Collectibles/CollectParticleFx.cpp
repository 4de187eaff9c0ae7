/*
 * Flies the particles of one collect effect and hands their shares to the counters. Add stores a
 * particle and places it; Update then advances one shared clock, and for each particle still in
 * flight either lands it or reads its end points afresh and moves it. Position and scale are pure
 * functions of that clock, split at the particle's gatherStart. Landing happens once per particle,
 * whether in Update or, when the object is destroyed early, in OnDestroy.
 */
#include "Assets/Quenlo/Collectibles/CollectParticleFx.h"

#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Quenlo::Meta::Collectibles
{
namespace
{
float Progress(float elapsed, float start, float duration)
{
    // A phase of no length is a step, which also avoids dividing by zero. Otherwise start 1.5 and
    // duration 1 give 0.5 at 2 seconds.
    if (duration <= 0.f)
        return elapsed >= start ? 1.f : 0.f;
    return std::clamp((elapsed - start) / duration, 0.f, 1.f);
}

Platform::Vector2 Lerp(Platform::Vector2 a, Platform::Vector2 b, float f)
{
    return a + (b - a) * f;
}

// The centre of `rect` in the layer's units: screen pixels scaled to the layer's own rectangle,
// which starts at its canvas's corner.
Platform::Vector2 InLayer(const Platform::RectTransform& layer, const Platform::RectTransform& rect)
{
    const Platform::UiRect screen = layer.ScreenRect();
    // The floor keeps the division below finite while the layer has no size yet.
    const Platform::Vector2 size = glm::max(screen.Size(), Platform::Vector2(1e-3f));
    return (rect.ScreenRect().Center() - screen.min) * layer.Rect().Size() / size;
}
} // namespace

CollectParticleFx::CollectParticleFx(std::shared_ptr<const CollectParticleFxSO> look,
                                     Platform::Handle<Platform::RectTransform> source)
    : m_look(look ? std::move(look) : std::make_shared<const CollectParticleFxSO>()), m_source(source)
{
}

void CollectParticleFx::Add(Particle particle)
{
    m_particles.push_back(std::move(particle));
    Resolve(m_particles.back());
    Place(m_particles.back());
}

void CollectParticleFx::Resolve(Particle& p) const
{
    const auto* layer = GetGameObject().GetComponent<Platform::RectTransform>();
    if (!layer)
        return;
    // If the source is gone, the particle keeps the last start point read; the same holds for its
    // counter below.
    if (const Platform::RectTransform* source = m_source.Get())
        p.from = InLayer(*layer, *source);
    p.spreadTo = p.from + p.ring;
    if (const CollectibleCounter* counter = p.counter.Get())
        if (const auto* rect = counter->GetGameObject().GetComponent<Platform::RectTransform>())
            p.to = InLayer(*layer, *rect);
}

Platform::Vector2 CollectParticleFx::PositionAt(const Particle& p, float t) const
{
    const CollectParticleFxSO& look = *m_look;
    // Until gatherStart the particle spreads and then rests on the ring: Progress stays clamped at
    // 1 through the wait.
    if (t < p.gatherStart)
        return Lerp(p.from, p.spreadTo,
                    look.spreadProgressOverTime.Evaluate(Progress(t, 0.f, look.spreadDuration)));
    const float flight = Progress(t, p.gatherStart, look.gatherDuration);
    // The sway is added on top of the straight path, so a wave that ends at 0 still brings the
    // particle exactly to its counter.
    const Platform::Vector3 sway = look.waveAxis * (p.side * look.waveMovement.Evaluate(flight));
    return Lerp(p.spreadTo, p.to, look.gatherProgressOverTime.Evaluate(flight)) +
           Platform::Vector2(sway.x, sway.y);
}

float CollectParticleFx::ScaleAt(const Particle& p, float t) const
{
    const CollectParticleFxSO& look = *m_look;
    if (t < p.gatherStart)
        return look.sreadStartScale +
               (look.spreadEndScale - look.sreadStartScale) *
                   look.spreadScaleOverTime.Evaluate(Progress(t, 0.f, look.spreadDuration));
    return look.spreadEndScale +
           (look.gatherEndScale - look.spreadEndScale) *
               look.gatherScaleOverTime.Evaluate(Progress(t, p.gatherStart, look.gatherDuration));
}

void CollectParticleFx::Place(const Particle& p) const
{
    Platform::GameObject* object = p.object.Get();
    if (!object)
        return;
    if (auto* rect = object->GetComponent<Platform::RectTransform>())
        rect->SetAnchoredPosition(PositionAt(p, m_elapsed));
    const float scale = ScaleAt(p, m_elapsed);
    object->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, 1.f));
}

void CollectParticleFx::Land(Particle& p)
{
    // Marked before the counter is told, so that OnDestroy cannot give the share a second time.
    p.landed = true;
    if (Platform::GameObject* object = p.object.Get())
        object->SetActive(false);
    if (CollectibleCounter* counter = p.counter.Get())
        counter->RefreshAmount(p.share);
}

void CollectParticleFx::Update()
{
    if (m_done)
        return;
    m_elapsed += Platform::Time::UnscaledDeltaTime();
    bool flying = false;
    for (Particle& p : m_particles)
    {
        if (p.landed)
            continue;
        // A counter hidden meanwhile (its screen closed) takes its share at once.
        const CollectibleCounter* counter = p.counter.Get();
        if (m_elapsed >= p.gatherStart + m_look->gatherDuration || !counter ||
            !counter->GetGameObject().ActiveInHierarchy())
            Land(p);
        else
        {
            Resolve(p);
            Place(p);
            flying = true;
        }
    }
    if (flying)
        return;
    // Guards against another Update before the destruction takes effect. An effect with no
    // particles also ends here, on its first update.
    m_done = true;
    GetGameObject().GetWorld().Destroy(&GetGameObject());
}

void CollectParticleFx::OnDestroy()
{
    // After a normal end every particle has landed and this does nothing.
    for (Particle& p : m_particles)
        if (!p.landed)
            Land(p);
}
} // namespace Quenlo::Meta::Collectibles
