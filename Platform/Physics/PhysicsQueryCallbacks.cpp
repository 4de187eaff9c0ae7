/*
 * Decides which Bullet objects may touch and which query hits count. The pair filter works from
 * the bits packed in each proxy's filter group and reads the owner records in one case only. The
 * query callbacks first reject whole objects, then map each hit to a collider record and test its
 * layer and trigger state.
 */
#include "Platform/Physics/PhysicsQueryCallbacks.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/PhysicsBullet.h"

namespace Platform
{
using PhysicsBullet::ColliderOf;
using PhysicsBullet::OwnerOf;

namespace
{
bool Meet(const PhysicsOwner& a, const PhysicsOwner& b)
{
    if (!a.meets || !b.meets)
        return false;
    // Without this a trigger would keep meeting the solid shape of the body it rides.
    if (a.body && a.body == b.body)
        return false; // parts of one body
    if (!a.hasBody && !b.hasBody)
        return false;
    if (!Layers::Collide(a.layer, b.layer))
        return false;
    if (a.trigger || b.trigger)
        return true;
    return a.dynamic || b.dynamic;
}

/// Whether a query accepts a collider: its layer is in the mask, and triggers are wanted.
bool Accepts(const ColliderRecord& r, LayerMask mask, QueryTriggerInteraction triggers)
{
    if (triggers == QueryTriggerInteraction::Ignore && r.trigger)
        return false;
    // Queries test the layer of the collider's own object, while contacts use the layer stored in
    // the owner, which for a compound is the body's.
    return (mask & Layers::MaskOf(r.object->Layer())) != 0;
}

/// Fast rejection of whole Bullet objects made of one collider.
bool ObjectMayMatch(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggerInteraction triggers)
{
    const PhysicsOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!owner)
        return false;
    if (!owner->meets && !owner->collider)
        return false;
    if (owner->collider)
        return Accepts(*owner->collider, mask, triggers);
    return true; // a compound body: decided per child
}
} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const
{
    const int g0 = p0->m_collisionFilterGroup, g1 = p1->m_collisionFilterGroup;
    // Proxies without our mark carry no packed bits, so they get Bullet's usual two-way group and
    // mask test.
    if (!(g0 & GroupOurs) || !(g1 & GroupOurs))
        return (g0 & p1->m_collisionFilterMask) && (g1 & p0->m_collisionFilterMask);
    // Both sides must be able to meet and at least one must have a body. A dynamic body on layer 3
    // packs to 512 + 256 + 64 + 32 + 3 = 867, a solid static on layer 0 to 768, and that pair
    // passes.
    if (!(g0 & g1 & GroupMeets) || !((g0 | g1) & GroupHasBody))
        return false;
    if (!Layers::Collide(g0 & GroupLayerBits, g1 & GroupLayerBits))
        return false;
    if ((g0 | g1) & GroupTrigger)
    {
        // With a body on one side only, the two cannot belong to the same body, so no owner has to
        // be read.
        if (!(g0 & g1 & GroupHasBody))
            return true;
        // Rare: a trigger on a body against a body; not against its own.
        const PhysicsOwner* a = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsOwner* b = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        return a && b && Meet(*a, *b);
    }
    return ((g0 | g1) & GroupDynamic) != 0;
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const
{
    return ObjectMayMatch(proxy, mask, triggers);
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace)
{
    const PhysicsOwner* owner = OwnerOf(result.m_collisionObject);
    // For a compound shape Bullet passes the child's index as the triangle index. A
    // single-collider object ignores it.
    ColliderRecord* r =
        owner ? ColliderOf(*owner, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1)
              : nullptr;
    // Returning the current fraction leaves the ray's reach as it was, so a rejected collider does
    // not hide one behind it.
    if (!r || !Accepts(*r, mask, triggers))
        return m_closestHitFraction;
    hit = r;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

bool SweepCallback::needsCollision(btBroadphaseProxy* proxy) const
{
    return ObjectMayMatch(proxy, mask, triggers);
}

btScalar SweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace)
{
    // A hit at the very start means the sphere already overlaps that collider.
    if (result.m_hitFraction <= 0.f)
        return m_closestHitFraction;
    const PhysicsOwner* owner = OwnerOf(result.m_hitCollisionObject);
    ColliderRecord* r =
        owner ? ColliderOf(*owner, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1)
              : nullptr;
    if (!r || !Accepts(*r, mask, triggers))
        return m_closestHitFraction;
    hit = r;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
}

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const
{
    return ObjectMayMatch(proxy, mask, triggers);
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                                          int index0, const btCollisionObjectWrapper* w1, int, int index1)
{
    if (point.getDistance() > 0.f)
        return 0.f;
    // Bullet may put the query object on either side, so the child index must be taken from the
    // other one.
    const bool firstIsQuery = w0->getCollisionObject() == &query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    const PhysicsOwner* owner = OwnerOf(other->getCollisionObject());
    ColliderRecord* r = owner ? ColliderOf(*owner, firstIsQuery ? index1 : index0) : nullptr;
    // One collider can yield several contact points; the stamp lets it into the results once per
    // query.
    if (!r || r->queryStamp == stamp || !Accepts(*r, mask, triggers))
        return 0.f;
    r->queryStamp = stamp;
    results.push_back(r->collider);
    ++found;
    return 0.f;
}

bool WakeCallback::process(const btBroadphaseProxy* proxy)
{
    if (btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
        if (!body->isStaticOrKinematicObject())
            body->activate();
    return true;
}
} // namespace Platform
