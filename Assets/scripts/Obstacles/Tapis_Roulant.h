#pragma once
// A conveyor belt: adds the racer's own belt speed to every racer standing on it, its SpeedDown
// while the belt is active and its SpeedUp once a target hit has reversed it. Each hit flips the
// belt's visual so its texture runs the other way, and re-speeds the racers on it at once.
#include "Assets/scripts/Obstacles/Obstacle.h"

#include <vector>

namespace Platform
{
class Collider;
class Transform;
} // namespace Platform

class Tapis_Roulant : public Obstacle
{
public:
    /// The belt's visual, mirrored on each toggle; scene data.
    Platform::Handle<Platform::Transform> tapisTrans;
    /// The belt's zone; scene data.
    Platform::Handle<Platform::Collider> zoneTrigger;

    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Reverses the belt.
    virtual void Action();
    /// Told by the zone's trigger. Both runners can stand on a shared belt at once, so each is
    /// tracked and the one leaving is the one released.
    void OnRacerEnter(Racer* _racer);
    void OnRacerExit(Racer* _racer);

    /// The belt speed `_racer` gets from a belt in that state.
    static float SpeedFor(const Racer& _racer, bool _activated);
    /// The racers standing on the belt, in the order they stepped on.
    std::vector<Racer*> RacersIn() const;

private:
    // In place of the base's single m_racerIn.
    std::vector<Platform::Handle<Racer>> m_racersIn;
};
