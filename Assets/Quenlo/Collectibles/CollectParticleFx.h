#pragma once
// One playing collect effect: its particles, each with its path (source → ring → counter), its
// counter and the share of the amount it brings. A particle that lands gives its counter that
// share and goes out, as does one whose counter is hidden meanwhile; the effect removes itself,
// particles and all, once the last one has landed.
// Cut short (its canvas unloaded), it still gives every share not yet brought, so no counter
// ends short. Runs on real time, like the screens. The end points are read from the source's and
// the counters' rectangles on every frame: a tile made in the frame of the buy has its place only
// once the screens have laid themselves out, and a counter that moves is still met.
#include "Assets/Quenlo/Collectibles/CollectParticleFxSO.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/RectTransform.h"

#include <memory>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
class CollectibleCounter;

class CollectParticleFx final : public Platform::Component
{
public:
    struct Particle
    {
        Platform::Handle<Platform::GameObject> object;
        Platform::Handle<CollectibleCounter> counter;
        /// Its point on the ring, from the source.
        Platform::Vector2 ring{0.f};
        /// Layer positions: where it starts, its point on the ring, where it lands.
        Platform::Vector2 from{0.f};
        Platform::Vector2 spreadTo{0.f};
        Platform::Vector2 to{0.f};
        /// Seconds after the start at which it leaves the ring.
        float gatherStart = 0.f;
        double share = 0;
        /// Which way it sways: +1 or −1.
        float side = 1.f;
        bool landed = false;
    };

    CollectParticleFx(std::shared_ptr<const CollectParticleFxSO> look,
                      Platform::Handle<Platform::RectTransform> source);

    /// Adds a particle (its object a child of this effect's object) and reads its end points.
    void Add(Particle particle);
    const std::vector<Particle>& Particles() const { return m_particles; }
    const CollectParticleFxSO& Look() const { return *m_look; }
    float Elapsed() const { return m_elapsed; }

    /// Where particle `p` is and how big, `t` seconds after the start.
    Platform::Vector2 PositionAt(const Particle& p, float t) const;
    float ScaleAt(const Particle& p, float t) const;

    void Update() override;
    void OnDestroy() override;

private:
    void Resolve(Particle& p) const;
    void Place(const Particle& p) const;
    void Land(Particle& p);

    std::shared_ptr<const CollectParticleFxSO> m_look;
    Platform::Handle<Platform::RectTransform> m_source;
    std::vector<Particle> m_particles;
    float m_elapsed = 0.f;
    bool m_done = false;
};
} // namespace Quenlo::Meta::Collectibles
