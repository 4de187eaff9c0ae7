/*
 * Looks on the rigidbody's object first, so a contact with a child collider still finds the Racer
 * beside the body. Parents are not searched.
 */
#include "Assets/scripts/Obstacles/RacerContact.h"

#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Rigidbody.h"

namespace RacerContact
{
Racer* RacerOf(const Platform::Collision& collision)
{
    const Platform::Rigidbody* body = collision.GetRigidbody();
    Platform::GameObject& object = body ? body->GetGameObject() : collision.GetGameObject();
    return object.GetComponent<Racer>();
}
} // namespace RacerContact
