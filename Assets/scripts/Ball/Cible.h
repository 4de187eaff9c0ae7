#pragma once
// A target on an obstacle; only its owner and the game-wide hit list are here, hit detection
// comes with targets and hits.
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Object.h"

class Cible : public Platform::Component
{
public:
    /// Raised for every hit on every target, after the target's own obstacle was told.
    static inline Platform::Delegate<const HitInfo&> OnAnyTargetHit;

    /// The owning obstacle; none for a target that belongs to no obstacle.
    ::Obstacle* Obstacle() const { return m_obstacle.Get(); }
    void Init(::Obstacle* owner) { m_obstacle = Platform::Handle<::Obstacle>(owner); }

private:
    Platform::Handle<::Obstacle> m_obstacle;
};
