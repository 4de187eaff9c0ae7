/*
 * Turns collider contacts into racer arrivals and departures on the linked belt. Both handlers
 * resolve the belt and the racer at each contact and do nothing when either is missing.
 */
#include "Assets/scripts/Obstacles/Tapis_Roulant_Trigger.h"

#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void Tapis_Roulant_Trigger::OnTriggerEnter(Platform::Collider& other)
{
    Tapis_Roulant* belt = tapisScript.Get();
    // The Racer is looked up on the collider's own object, so balls and scenery without that
    // component are ignored.
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); belt && racer)
        belt->OnRacerEnter(racer);
}

void Tapis_Roulant_Trigger::OnTriggerExit(Platform::Collider& other)
{
    Tapis_Roulant* belt = tapisScript.Get();
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); belt && racer)
        belt->OnRacerExit(racer);
}
