/*
 * Passes an entering racer on to the wall; the Racer must sit on the entering collider's own
 * object.
 */
#include "Assets/scripts/Obstacles/GlassWall_Trigger.h"

#include "Assets/scripts/Obstacles/GlassWall.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void GlassWall_Trigger::OnTriggerEnter(Platform::Collider& other)
{
    GlassWall* glass = wall.Get();
    if (Racer* racer = other.GetGameObject().GetComponent<Racer>(); glass && racer)
        glass->OnRacerEnter(racer);
}
