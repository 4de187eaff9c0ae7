#pragma once
// A door across its track: a racer reaching the waiting zone of a closed door stops and waits;
// each target hit toggles the door, so a racer opens its own door or shuts the rival's in front
// of it. Shutting it on a racer standing in the zone pushes that racer back to the zone's front.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Delegate.h"

namespace Platform
{
class Animator;
class Collider;
} // namespace Platform

class Door : public Obstacle
{
public:
    static constexpr const char* OpenTrigger = "open";
    static constexpr const char* CloseTrigger = "close";

    /// Raised after every toggle of every door, with the door in its new state.
    static inline Platform::Delegate<const Door&> OnAnyDoorAction;

    /// The waiting zone in front of the door (a dual door's player side); scene data.
    Platform::Handle<Platform::Collider> zoneTrigger;

    void Awake() override;
    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Toggles the door.
    virtual void Action();
    /// Told by the zone's trigger.
    virtual void OnRacerEnter(Racer* _racer);
    virtual void OnRacerExit(Racer* _racer);

    Racer* RacerIn() const { return m_racerIn.Get(); }

    /// A racer stands in a zone while the world bounds of its collider touch the zone's.
    static bool StandsIn(const Racer& _racer, const Platform::Collider* _zone);
    /// The zone's front edge: the least Z of its bounds.
    static float FrontEdge(const Platform::Collider& _zone);

protected:
    /// The race is decided; opening then restarts nobody.
    static bool RaceOver();
    /// Stops `_racer` and slides it back to the front of `zoneTrigger`.
    void ShutOn(Racer& _racer);

    Platform::Handle<Platform::Animator> doorAnim;
};
