/*
 * Keeps a collider's settings and its registration with the physics world in step. Enabling
 * registers it, while disabling, destroying or destructing takes it out if m_physics is still set.
 * Setters store the value first and then call ShapeChanged, which does nothing while unregistered.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Platform
{
Collider::~Collider()
{
    if (m_physics)
        m_physics->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger)
{
    if (m_isTrigger == trigger)
        return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness)
{
    // NaN and both infinities become 0, not the nearest end of the range. Clamping before the
    // comparison means that setting 3 when the value is already 1 changes nothing.
    const float clamped = std::isfinite(bounciness) ? std::clamp(bounciness, 0.f, 1.f) : 0.f;
    if (m_bounciness == clamped)
        return;
    m_bounciness = clamped;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center)
{
    if (m_center == center)
        return;
    m_center = center;
    ShapeChanged();
}

Platform::Bounds Collider::Bounds() const
{
    const Transform& t = GetTransform();
    // The centre goes through the full transform, while the size uses the absolute scale so that
    // mirroring cannot give negative extents.
    return ShapeBounds(t.TransformPoint(m_center), t.Rotation(), glm::abs(t.LossyScale()));
}

Rigidbody* Collider::AttachedRigidbody() const
{
    if (m_physics)
        return m_physics->AttachedBody(*this);
    // Unregistered colliders search upwards from their own object; a disabled body is skipped and
    // the walk goes on to the parents.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->GetGameObject().GetComponents<Rigidbody>())
            if (body->Enabled())
                return body;
    return nullptr;
}

const std::string& Collider::Tag() const
{
    return GetGameObject().Tag();
}

bool Collider::CompareTag(std::string_view tag) const
{
    return GetGameObject().CompareTag(tag);
}

void Collider::OnEnable()
{
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetGameObject().GetWorld()))
        physics->AddCollider(*this);
}

void Collider::OnDisable()
{
    if (m_physics)
        m_physics->RemoveCollider(*this);
}

void Collider::OnDestroy()
{
    if (m_physics)
        m_physics->RemoveCollider(*this);
}

void Collider::ShapeChanged()
{
    if (m_physics)
        m_physics->ColliderChanged(*this);
}
} // namespace Platform
