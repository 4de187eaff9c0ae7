#pragma once
// The Bullet callbacks of the physics world: the broadphase pair filter, the ones that gather
// ray, sphere-sweep and overlap hits for the queries, and the one that wakes bodies in a box.
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsOwner.h"
#include "Platform/Physics/QueryTriggerInteraction.h"

#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform
{
class Collider;
struct ColliderRecord;

// What the pair filter needs is packed into each proxy's filter group, so that it reads no
// other memory; the masks stay all-ones so Bullet's own group tests (its continuous sweeps)
// pass and leave the decision to the filter.
constexpr int GroupLayerBits = 31;
constexpr int GroupHasBody = 1 << 5;
constexpr int GroupDynamic = 1 << 6;
constexpr int GroupTrigger = 1 << 7;
constexpr int GroupMeets = 1 << 8;
constexpr int GroupOurs = 1 << 9;

inline int FilterGroup(const PhysicsOwner& o)
{
    return GroupOurs | (o.layer & GroupLayerBits) | (o.hasBody ? GroupHasBody : 0) |
           (o.dynamic ? GroupDynamic : 0) | (o.trigger ? GroupTrigger : 0) | (o.meets ? GroupMeets : 0);
}

struct PairFilter final : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback
{
    RayCallback(const btVector3& from, const btVector3& to, LayerMask m, QueryTriggerInteraction t)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    LayerMask mask;
    QueryTriggerInteraction triggers;
    ColliderRecord* hit = nullptr;
};

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback
{
    SweepCallback(const btVector3& from, const btVector3& to, LayerMask m, QueryTriggerInteraction t)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    LayerMask mask;
    QueryTriggerInteraction triggers;
    ColliderRecord* hit = nullptr;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback
{
    OverlapCallback(const btCollisionObject& q, std::vector<Collider*>& out, uint32_t s, LayerMask m,
                    QueryTriggerInteraction t)
        : query(q), results(out), stamp(s), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override;

    const btCollisionObject& query;
    std::vector<Collider*>& results;
    uint32_t stamp;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    size_t found = 0;
};

struct WakeCallback final : btBroadphaseAabbCallback
{
    bool process(const btBroadphaseProxy* proxy) override;
};
} // namespace Platform
