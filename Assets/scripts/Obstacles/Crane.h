#pragma once
// A crane whose balls hang on chains: a target hit drops them to swing over the track, and the
// next hit, a ball touching a runner (0.7 s later) or 7 s wind them back up.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Routine.h"

#include <vector>

class Chain;

class Crane : public Obstacle
{
public:
    /// Seconds after a drop at which the crane winds its balls back up by itself.
    static constexpr float DropSeconds = 7.f;

    /// Gathers the chains.
    void Awake() override;
    /// Rigs the chains once the level generator placed the crane.
    void Init() override;
    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Drops the balls, or winds them up when they are down.
    void Action();
    /// Winds the balls back up and cancels the pending self-reset.
    void ResetCrane();

    const std::vector<Platform::Handle<Chain>>& Chains() const { return m_Chains; }

private:
    std::vector<Platform::Handle<Chain>> m_Chains;
    // The crane's one timed call: the self-reset of the current drop.
    Platform::RoutineHandle m_resetCall;
};
