#pragma once
// What the pair filter, the contact scan and the queries need to know about one Bullet object;
// every object the physics world adds carries one as its user pointer.
namespace Platform
{
struct BodyRecord;
struct ColliderRecord;

struct PhysicsOwner
{
    BodyRecord* body = nullptr;         // the body the object belongs to, if any
    ColliderRecord* collider = nullptr; // the collider, when the object is made of one
    int layer = 0;
    bool hasBody = false;
    bool dynamic = false;
    bool trigger = false;
    bool meets = true; // false for a body without solid colliders
};
} // namespace Platform
