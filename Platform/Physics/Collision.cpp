/*
 * Answers questions about the other side of a contact by forwarding to its collider, so m_collider
 * must not be null. Nothing is cached: the body is looked up at each call.
 */
#include "Platform/Physics/Collision.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

namespace Platform
{
GameObject& Collision::GetGameObject() const
{
    return m_collider->GetGameObject();
}

Transform& Collision::GetTransform() const
{
    return m_collider->GetTransform();
}

const std::string& Collision::Tag() const
{
    return m_collider->GetGameObject().Tag();
}

bool Collision::CompareTag(std::string_view tag) const
{
    return m_collider->GetGameObject().CompareTag(tag);
}

Rigidbody* Collision::GetRigidbody() const
{
    return m_collider->AttachedRigidbody();
}
} // namespace Platform
