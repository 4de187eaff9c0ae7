#pragma once
// The physics world's entry for one registered Rigidbody: its Bullet body and shape, the
// colliders that joined it, and what the step needs to carry between the game and Bullet.
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Physics/PhysicsOwner.h"
#include "Platform/Physics/TransformWatch.h"

#include <cstdint>
#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btDiscreteDynamicsWorld;

namespace Platform
{
class GameObject;
class Rigidbody;
class Transform;

struct BodyRecord
{
    BodyRecord();
    ~BodyRecord();

    Rigidbody* rigidbody = nullptr;
    GameObject* object = nullptr; // outlive the body
    Transform* transform = nullptr;
    Handle<Rigidbody> handle;
    uint32_t id = 0;
    size_t index = 0; // in the world's list
    btDiscreteDynamicsWorld* world = nullptr;

    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> empty; // shape of a body without solid colliders
    std::vector<ColliderRecord*> colliders;  // every collider that joined it
    std::vector<ColliderRecord*> solids;     // solid ones in child order of the shape
    PhysicsOwner owner;
    // The body's own placement as last seen or written, and a watch on its parent: its own
    // writes must not hide from its descendants that it moved.
    const Transform* parent = nullptr;
    TransformWatch::Id parentWatch = TransformWatch::None;
    Vector3 localPosition{0.f};
    Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale{1.f};
    Vector3 scale{1.f};
    float innerRadius = 0.f;
    bool inWorld = false;
    bool dirty = false;
    bool kinematic = false; // as built
    bool emptyLogged = false;

    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition{0.f};
    Quaternion moveRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 velocityBeforeStep{0.f};
    Vector3 angularAcceleration{0.f}; // rad/s², applied at the next step
};
} // namespace Platform
