#pragma once
// Swinging hammers: each target hit switches them on, one after the other `delay` seconds apart,
// or off again all at once. Their heads knock runners down (Hammer_collider).
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Tween/TweenHandle.h"

#include <vector>

namespace Platform
{
class Animator;
}

class Hammer : public Obstacle
{
public:
    /// The animators' bool parameter that swings a hammer.
    static constexpr const char* ActiveParameter = "active";

    /// One animator per hammer; scene data.
    std::vector<Platform::Handle<Platform::Animator>> Animators;
    /// Stagger between two hammers' switch, seconds.
    float delay = 0.3f;

    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Toggles the hammers.
    void Action();
    /// Sets every animator's "active" to `_enabled`, animator i after i × `_delay` seconds.
    void SetAnimators(bool _enabled, float _delay);

private:
    std::vector<Platform::TweenHandle> tweens;
};
