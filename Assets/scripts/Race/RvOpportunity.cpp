/*
 * Reads a racer's z for the opportunity checks; a missing racer looks like one standing at 0.
 */
#include "Assets/scripts/Race/RvOpportunity.h"

#include "Assets/scripts/Racers/Racer.h"

float RaceManager::RvOpportunity::Z(const Platform::Handle<Racer>& _racer)
{
    const Racer* racer = _racer.Get();
    return racer ? racer->GetTransform().Position().z : 0.f;
}
