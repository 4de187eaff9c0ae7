#pragma once
// Physics queries on the current World's PhysicsWorld, as game code calls them. Without a
// current World or PhysicsWorld they find nothing (logged once). The rules of each query are
// PhysicsWorld's.
#include "Platform/Physics/PhysicsWorld.h"

#include <vector>

namespace Platform
{
class Physics
{
public:
    static constexpr float Infinity = PhysicsWorld::Infinity;

    /// The current World's PhysicsWorld, or nullptr.
    static PhysicsWorld* Current();

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, LayerMask mask = Layers::AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// A ray from the camera through a screen point comes from the camera; this casts it.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = Layers::AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, LayerMask mask = Layers::AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, LayerMask mask = Layers::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static void SyncTransforms();
    /// (0, 0, 0) without a PhysicsWorld.
    static Vector3 Gravity();
};
} // namespace Platform
