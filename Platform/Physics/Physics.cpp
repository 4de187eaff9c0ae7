/*
 * Forwards static query calls to the PhysicsWorld of the current World. Each call goes through
 * Current, which finds that world and has it take in the scene's components before the query runs.
 * When there is none, the queries return an empty result and leave the caller's hit untouched.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

namespace Platform
{
PhysicsWorld* Physics::Current()
{
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? PhysicsWorld::Of(*world) : nullptr;
    if (!physics)
    {
        // The flag is static to the function, so the message appears once per process, not once
        // per World.
        static bool logged = false;
        if (!logged)
        {
            Log::Error("physics query without a PhysicsWorld in the current World");
            logged = true;
        }
        return nullptr;
    }
    // Lets a query made before the first physics step find colliders that were already in the
    // scene. Repeated calls return at once after the first.
    physics->Adopt(*world);
    return physics;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggerInteraction triggers)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    return physics && physics->Raycast(ray, hit, maxDistance, mask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    return physics && physics->SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                              QueryTriggerInteraction triggers)
{
    PhysicsWorld* physics = Current();
    return physics ? physics->OverlapSphere(center, radius, mask, triggers) : std::vector<Collider*>();
}

void Physics::SyncTransforms()
{
    if (PhysicsWorld* physics = Current())
        physics->SyncTransforms();
}

Vector3 Physics::Gravity()
{
    PhysicsWorld* physics = Current();
    return physics ? physics->Gravity() : Vector3(0.f);
}
} // namespace Platform
