#pragma once
// A cannon: a target hit fires volleys of balls from its muzzles along their forward axes, then
// the cannon cools down for `m_cooldownTime` seconds, ignoring hits, before it is ready again.
// The component is enabled exactly while it fires or cools down.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class Transform;
}

class CanonBlast : public Obstacle
{
public:
    /// Seconds a fired ball lives.
    static constexpr float BallLifetime = 2.f;

    // --- Scene data ---
    /// Muzzles; each fires one ball per volley along its own forward axis.
    std::vector<Platform::Handle<Platform::Transform>> m_spawnsPosition;
    int32_t m_maxShoot = 1;
    float m_shootInterval = 0.5f;
    /// Template of the cannon ball.
    std::string m_ballPrefab;
    float m_speed = 15.f;
    float m_cooldownTime = 3.f;

    /// Remaining cool-down; negative means ready.
    float CurrentTime() const { return m_currentTime; }

    /// Counts the cool-down down while enabled.
    void Update() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    /// The targets' colours, then each renderer's second material: doorMat[0] while the cannon
    /// fires or cools down, doorMat[1] once it is ready.
    void SetColors() override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Fires and starts the cool-down.
    void Action();

private:
    Platform::Routine Fire();

    float m_currentTime = 0.f;
};
