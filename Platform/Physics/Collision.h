#pragma once
// What a solid contact reaction receives: the other collider with its object and body, the
// contact points, the total impulse and the relative velocity, each seen from the receiver.
// Valid only during the reaction; copy what must outlive it.
#include "Platform/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint
{
    Vector3 point{0.f};     // world position, midway between the two surfaces
    Vector3 normal{0.f};    // unit normal pointing from the other collider towards the receiver
    float separation = 0.f; // distance between the surfaces there; negative while they overlap
};

class Collision
{
public:
    Collision(Collider& other, std::vector<ContactPoint> contacts, const Vector3& impulse,
              const Vector3& relativeVelocity)
        : m_collider(&other), m_contacts(std::move(contacts)), m_impulse(impulse),
          m_relativeVelocity(relativeVelocity)
    {
    }

    /// The other collider, its object, that object's transform and tag, and the body the other
    /// collider belongs to (nullptr for a static collider).
    Collider& GetCollider() const { return *m_collider; }
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    Rigidbody* GetRigidbody() const;

    /// Empty in an exit reaction.
    const std::vector<ContactPoint>& Contacts() const { return m_contacts; }
    size_t ContactCount() const { return m_contacts.size(); }
    /// Index past the end gives a zero contact.
    ContactPoint GetContact(size_t index) const
    {
        return index < m_contacts.size() ? m_contacts[index] : ContactPoint{};
    }

    /// Total impulse (normal and friction, N·s) that this step's contact gave the OTHER side;
    /// the receiver got its opposite. So `-Impulse()` is the push the receiver took.
    Vector3 Impulse() const { return m_impulse; }
    /// Velocity of the other side minus the receiver's, taken before the step that resolved the
    /// contact (zero for a static side): for a ball flying into a wall, the wall sees the ball's
    /// velocity.
    Vector3 RelativeVelocity() const { return m_relativeVelocity; }

private:
    friend class ContactTracker;
    friend class PhysicsWorld;
    Collision() = default;

    Collider* m_collider = nullptr;
    std::vector<ContactPoint> m_contacts;
    Vector3 m_impulse{0.f};
    Vector3 m_relativeVelocity{0.f};
};
} // namespace Platform
