#pragma once
// The first thing a ray or sphere sweep met.
#include "Platform/Core/Math.h"

namespace Platform
{
class Collider;
class Rigidbody;

struct RaycastHit
{
    Vector3 point{0.f};   // where the ray or the swept sphere touched the collider's surface
    Vector3 normal{0.f};  // surface normal there, facing the query
    float distance = 0.f; // how far the ray's origin (or the sphere's centre) travelled
    /// The collider hit and its body (none for a static collider). Plain pointers: not valid
    /// after the object is destroyed; keep a Handle to hold on to them.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};
} // namespace Platform
