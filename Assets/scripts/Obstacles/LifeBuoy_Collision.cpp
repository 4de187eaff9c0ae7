/*
 * Finds the runner behind the contact and passes it the scaled push together with the parent
 * obstacle.
 */
#include "Assets/scripts/Obstacles/LifeBuoy_Collision.h"

#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Obstacles/RacerContact.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collision.h"

void LifeBuoy_Collision::OnCollisionEnter(const Platform::Collision& collision)
{
    Racer* racer = RacerContact::RacerOf(collision);
    if (!racer || racer->IsInvulnerable())
        return;
    // A relative velocity of (0, 0, 3) becomes a push of (0, 0, -6).
    racer->GetTouched(collision.RelativeVelocity() * Knock, GetGameObject().GetComponentInParent<Obstacle>());
}
