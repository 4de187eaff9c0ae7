/*
 * Passes zone overlaps on to the door, but only if the collider's own object carries a Racer and
 * the door still exists. Other colliders, such as balls, are ignored. The calls are virtual, so a
 * dual door sorts its racers itself.
 */
#include "Assets/scripts/Obstacles/Door_Trigger.h"

#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void Door_Trigger::OnTriggerEnter(Platform::Collider& other)
{
    Door* door = doorScript.Get();
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); door && racer)
        door->OnRacerEnter(racer);
}

void Door_Trigger::OnTriggerExit(Platform::Collider& other)
{
    Door* door = doorScript.Get();
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); door && racer)
        door->OnRacerExit(racer);
}
