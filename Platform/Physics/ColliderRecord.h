#pragma once
// The physics world's entry for one registered collider: its shape, and either its own Bullet
// object (static colliders and triggers) or its place in its body's shape.
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Physics/PhysicsOwner.h"
#include "Platform/Physics/TransformWatch.h"

#include <LinearMath/btTransform.h>
#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace Platform
{
class Collider;
class GameObject;
class Transform;

struct ColliderRecord
{
    ColliderRecord();
    ~ColliderRecord();

    Collider* collider = nullptr;
    // Its object and transform, kept at hand: they outlive the collider.
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    Handle<Collider> handle;
    uint32_t id = 0;
    size_t index = 0;           // in the world's list
    BodyRecord* body = nullptr; // the body it joins; none for a static collider
    bool onBodyObject = false;  // on the same object as its body
    bool trigger = false;

    std::unique_ptr<btCollisionShape> shape;
    Vector3 shapeScale{-1.f}; // world scale the shape was built at; negative forces a rebuild
    float innerRadius = 0.f;

    std::unique_ptr<btCollisionObject> own; // own Bullet object: static or trigger
    bool inWorld = false;
    PhysicsOwner owner;
    int childIndex = -1;                             // in the body's compound shape
    btTransform local;                               // placement relative to its body
    TransformWatch::Id watch = TransformWatch::None; // its transform
    bool dirty = false;                              // own object waits to be (re)built
    size_t staticSlot = static_cast<size_t>(-1);     // in the world's packed list of static colliders
    uint32_t queryStamp = 0;
};
} // namespace Platform
