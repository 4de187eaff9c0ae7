#pragma once
// A door across both tracks that always blocks exactly one racer: closed for the player means
// open for the opponent. The player is tracked as the door's racer in, the opponent apart.
#include "Assets/scripts/Obstacles/Door.h"

class DualDoor : public Door
{
public:
    /// The opponent's waiting zone, beside the player's over the same stretch; scene data.
    Platform::Handle<Platform::Collider> extraZoneTrigger;

    void Action() override;
    void OnRacerEnter(Racer* _racer) override;
    void OnRacerExit(Racer* _racer) override;

    Racer* SecondRacer() const { return m_secondRacer.Get(); }

private:
    Platform::Handle<Racer> m_secondRacer;
};
