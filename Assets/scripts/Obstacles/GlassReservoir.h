#pragma once
// A glass tank of loose balls (tagged "ball_reservoir") above the track. A target hit or any
// ball against the glass shatters it: the balls fall onto the track, where they knock down the
// racers that meet too many of them, and the tank's pieces fly outwards and fade.
#include "Assets/scripts/Obstacles/Obstacle.h"

namespace Platform
{
class GameObject;
class ParticleSystem;
} // namespace Platform

class GlassReservoir : public Obstacle
{
public:
    Platform::Handle<Platform::GameObject> unbrokenReservoir; // scene data
    /// The pieces are the children of its first child; scene data.
    Platform::Handle<Platform::GameObject> brokenReservoir;
    std::shared_ptr<Platform::Material> pieceRefMaterial; // scene data

    void Awake() override;
    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    bool HasPerfectHit() const override { return false; }
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Shatters the tank; later calls do nothing.
    void Break();

    /// The stick carrying the target, and the intact tank's ambient effect (may be absent);
    /// scene data.
    void SetStick(Platform::GameObject* _stick);
    void SetParticleSystem(Platform::ParticleSystem* _effect);
    const std::shared_ptr<Platform::Material>& InstancedMaterial() const { return instancedMaterial; }

private:
    void FadeOut();

    std::shared_ptr<Platform::Material> instancedMaterial;
    Platform::Handle<Platform::GameObject> m_stick;
    Platform::Handle<Platform::ParticleSystem> m_particleSystem;
};
