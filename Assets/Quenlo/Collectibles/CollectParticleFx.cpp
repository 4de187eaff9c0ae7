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
    if (duration <= 0.f)
        return elapsed >= start ? 1.f : 0.f;
    return std::clamp((elapsed - start) / duration, 0.f, 1.f);
}

Platform::Vector2 Lerp(Platform::Vector2 a, Platform::Vector2 b, float f)
{
    return a + (b - a) * f;
}
} // namespace

CollectParticleFx::CollectParticleFx(std::shared_ptr<const CollectParticleFxSO> look)
    : m_look(look ? std::move(look) : std::make_shared<const CollectParticleFxSO>())
{
}

void CollectParticleFx::Add(Particle particle)
{
    m_particles.push_back(std::move(particle));
    Place(m_particles.back());
}

Platform::Vector2 CollectParticleFx::PositionAt(const Particle& p, float t) const
{
    const CollectParticleFxSO& look = *m_look;
    if (t < p.gatherStart)
        return Lerp(p.from, p.spreadTo,
                    look.spreadProgressOverTime.Evaluate(Progress(t, 0.f, look.spreadDuration)));
    const float flight = Progress(t, p.gatherStart, look.gatherDuration);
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
        if (m_elapsed >= p.gatherStart + m_look->gatherDuration)
            Land(p);
        else
        {
            Place(p);
            flying = true;
        }
    }
    if (flying)
        return;
    m_done = true;
    GetGameObject().GetWorld().Destroy(&GetGameObject());
}

void CollectParticleFx::OnDestroy()
{
    for (Particle& p : m_particles)
        if (!p.landed)
            Land(p);
}
} // namespace Quenlo::Meta::Collectibles
