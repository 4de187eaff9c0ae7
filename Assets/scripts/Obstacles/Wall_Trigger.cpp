/*
 * Reports the player's passage to the linked wall, whose isDestroyed flag at that moment decides
 * between a crossing and a crash.
 */
#include "Assets/scripts/Obstacles/Wall_Trigger.h"

#include "Assets/scripts/Obstacles/Wall.h"
#include "Platform/Physics/Collider.h"

void Wall_Trigger::OnTriggerEnter(Platform::Collider& other)
{
    Wall* wall = wallScript.Get();
    if (!wall || !other.CompareTag("player"))
        return;
    if (wall->isDestroyed)
        wall->PlayerCross();
    else
        wall->PlayerCrash();
}
