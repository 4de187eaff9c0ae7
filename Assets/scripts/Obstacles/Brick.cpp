/*
 * Knocks down a racer that collides with the brick, pushing along the racer's own forward axis.
 */
#include "Assets/scripts/Obstacles/Brick.h"

#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

Racer* Brick::RacerOf(const Platform::Collision& collision)
{
    // A collider without a rigidbody yields no racer, and the component is looked up on the body's
    // own object.
    Platform::Rigidbody* body = collision.GetRigidbody();
    return body ? body->GetGameObject().GetComponent<Racer>() : nullptr;
}

void Brick::OnCollisionEnter(const Platform::Collision& collision)
{
    if (Racer* racer = RacerOf(collision))
        racer->GetTouched(racer->GetTransform().Forward(), nullptr);
}
