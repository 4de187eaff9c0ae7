#pragma once
// A spring jumper: a target hit pushes its spring plates out and launches the racer standing on
// its launch area (a knock-down with a large upward impulse); the plates come back down after
// m_resetTime, or at once on a hit while they are out. Its waiting zone (Jumper_Trigger) holds
// racers back while the spring is out.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Tween/TweenHandle.h"

#include <vector>

namespace Platform
{
class BoxCollider;
class Rigidbody;
} // namespace Platform

class Jumper : public Obstacle
{
public:
    /// The local Y the plates go back down to.
    static constexpr float PlateDownY = -0.36f;
    /// How far above a plate its spring's connected body goes when the spring is let out.
    static constexpr float ReachMin = 1.85f;
    static constexpr float ReachMax = 2.15f;

    void Start() override;
    /// The countdown to the plates' return; runs only while the spring is out.
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    /// The targets as the base colours them; the recoloured renderers get instances of their
    /// own of the door materials.
    void SetColors() override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    void ActivateSpring();
    void DeactivateSpring();

    Racer* RacerIn() const { return m_racerIn.Get(); }
    float CurrentTime() const { return m_currentTime; }

    // --- Fields (scene data, set by the template) ---
    /// Range (minimum, maximum) of the upward, forward and sideways parts of the launch impulse.
    Platform::Vector2 m_forceUp{10.f, 10.f};
    Platform::Vector2 m_forceForward{1.f, 1.f};
    Platform::Vector2 m_forceRight{1.f, 1.f};
    /// The spring plates; each has a spring joint whose connected body pulls it up.
    std::vector<Platform::Handle<Platform::Rigidbody>> m_springBody;
    float m_resetTime = 1.f;
    float m_cooldownTime = 1.f;

private:
    float m_currentTime = 0.f;
    Platform::Handle<Platform::BoxCollider> m_collider;
    // One retraction per plate: a hit during the retraction starts it afresh.
    std::vector<Platform::TweenHandle> m_retractions;
};
