/*
 * Answers rays, sphere sweeps and sphere overlaps from the Bullet world. Each query turns away
 * empty input, calls Flush so that pending colliders take part, and hands the mask and trigger
 * setting to a callback that gathers the result. The casts share TakeHit, which turns the
 * callback's closest hit into a RaycastHit.
 */
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorldImpl.h"
#include "Platform/Physics/Rigidbody.h"

#include <algorithm>

namespace Platform
{
using PhysicsBullet::ToBt;
using PhysicsBullet::ToGlm;

namespace
{
/// Fills `hit` from the closest hit of a ray or sweep callback that went `reach` metres.
template <class Callback> bool TakeHit(const Callback& cb, float reach, RaycastHit& hit)
{
    // On a miss `hit` keeps its old contents. The fraction runs from 0 to 1 along the path, so
    // 0.25 of a reach of 8 gives a distance of 2.
    if (!cb.hasHit() || !cb.hit)
        return false;
    hit.point = ToGlm(cb.m_hitPointWorld);
    hit.normal = Ray::Normalised(ToGlm(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * reach;
    hit.collider = cb.hit->collider;
    hit.rigidbody = cb.hit->body ? cb.hit->body->rigidbody : nullptr;
    return true;
}
} // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers)
{
    const Vector3 direction = Ray::Normalised(ray.direction);
    // The negated test also turns away a NaN distance.
    if (!(maxDistance > 0.f) || direction == Vector3(0.f))
        return false;
    m_impl->Flush();
    // The default distance is infinite and would give an end point that is not finite; the cap
    // prevents that.
    const float reach = std::min(maxDistance, MaximumQueryDistance);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * reach);
    RayCallback cb(from, to, mask, triggers);
    m_impl->world.rayTest(from, to, cb);
    return TakeHit(cb, reach, hit);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers)
{
    if (!(radius > 0.f))
        return Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
    const Vector3 unit = Ray::Normalised(direction);
    if (!(maxDistance > 0.f) || unit == Vector3(0.f))
        return false;
    m_impl->Flush();
    const float reach = std::min(maxDistance, MaximumQueryDistance);
    btSphereShape sphere(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(ToBt(origin));
    to.setOrigin(ToBt(origin + unit * reach));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), mask, triggers);
    m_impl->world.convexSweepTest(&sphere, from, to, cb, 0.f);
    return TakeHit(cb, reach, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers)
{
    std::vector<Collider*> results;
    OverlapSphere(center, radius, results, mask, triggers);
    return results;
}

size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   LayerMask mask, QueryTriggerInteraction triggers)
{
    if (!(radius > 0.f))
        return 0;
    m_impl->Flush();
    btSphereShape sphere(radius);
    // The query object never joins the world; contactTest compares it with what is there.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBt(center));
    query.setWorldTransform(pose);
    // A fresh stamp marks the colliders already reported by this query.
    if (++m_impl->queryStamp == 0)
    {
        // After 2^32 queries the counter wraps to 0. The old stamps are cleared and counting
        // restarts at 1, or a collider stamped long ago could pass for already reported.
        for (auto& r : m_impl->colliders)
            r->queryStamp = 0;
        m_impl->queryStamp = 1;
    }
    // contactTest calls back for each contact point, so the same collider can come up several
    // times.
    OverlapCallback cb(query, results, m_impl->queryStamp, mask, triggers);
    m_impl->world.contactTest(&query, cb);
    return cb.found;
}
} // namespace Platform
