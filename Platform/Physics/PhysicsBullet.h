#pragma once
// Conversions between glm and Bullet (transforms' poses included), and the way back from a Bullet object to
// the physics world's records; shared by the world, its queries and its contact tracking.
#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/PhysicsOwner.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>
#include <cstddef>

namespace Platform::PhysicsBullet
{
inline btVector3 ToBt(const Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 ToGlm(const btVector3& v)
{
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion ToGlm(const btQuaternion& q)
{
    Quaternion r;
    r.x = q.x();
    r.y = q.y();
    r.z = q.z();
    r.w = q.w();
    return r;
}
inline btTransform Pose(const Vector3& position, const Quaternion& rotation)
{
    return btTransform(ToBt(rotation), ToBt(position));
}

/// A transform's world pose with a local offset (a collider's centre) applied.
inline btTransform PoseOf(const Transform& t, const Vector3& center)
{
    return Pose(center == Vector3(0.f) ? t.Position() : t.TransformPoint(center), t.Rotation());
}

/// Pose of a collider (centre included) relative to its body's transform.
inline btTransform RelativePose(const Transform& body, const Transform& collider, const Vector3& center)
{
    const Quaternion inverse = glm::inverse(body.Rotation());
    const Vector3 offset = inverse * (collider.TransformPoint(center) - body.Position());
    return Pose(offset, glm::normalize(inverse * collider.Rotation()));
}

inline PhysicsOwner* OwnerOf(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsOwner*>(object->getUserPointer()) : nullptr;
}

/// The collider behind an object's owner; a compound body's by the index of its child shape.
inline ColliderRecord* ColliderOf(const PhysicsOwner& owner, int childIndex)
{
    if (owner.collider)
        return owner.collider;
    if (owner.body && childIndex >= 0 && static_cast<size_t>(childIndex) < owner.body->solids.size())
        return owner.body->solids[static_cast<size_t>(childIndex)];
    return nullptr;
}
} // namespace Platform::PhysicsBullet
