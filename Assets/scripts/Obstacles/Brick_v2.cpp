/*
 * Knocks down a racer on contact using this brick's own durations, but leaves one that is still
 * invulnerable untouched.
 */
#include "Assets/scripts/Obstacles/Brick_v2.h"

#include "Assets/scripts/Obstacles/Brick.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Transform.h"

void Brick_v2::OnCollisionEnter(const Platform::Collision& collision)
{
    Racer* racer = Brick::RacerOf(collision);
    if (racer && !racer->IsInvulnerable())
        racer->GetTouched(racer->GetTransform().Forward(), DizzyDuration, InvulnerableDuration);
}
