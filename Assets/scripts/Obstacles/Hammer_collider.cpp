/*
 * Checks the struck object's tag, finds its Racer, knocks it down and then disarms the head. An
 * immune runner leaves the head armed for the next contact.
 */
#include "Assets/scripts/Obstacles/Hammer_collider.h"

#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Obstacles/RacerContact.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

void Hammer_collider::OnCollisionEnter(const Platform::Collision& collision)
{
    const Platform::Rigidbody* body = collision.GetRigidbody();
    // The tag is read from the body's object when there is one, because the collider itself may
    // belong to a child.
    const Platform::GameObject& struck = body ? body->GetGameObject() : collision.GetGameObject();
    if (!struck.CompareTag("player") && !struck.CompareTag("opponent"))
        return;
    Racer* racer = RacerContact::RacerOf(collision);
    if (!racer || racer->IsInvulnerable())
        return;
    racer->GetTouched(Platform::Vector3(0.f, KnockDown, 0.f),
                      GetGameObject().GetComponentInParent<Obstacle>());
    // Colliders beyond the second stay on; a shorter list is accepted.
    for (size_t i = 0; i < colliders.size() && i < 2; ++i)
        if (Platform::BoxCollider* box = colliders[i].Get())
            box->SetEnabled(false);
}
