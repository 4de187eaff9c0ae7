/*
 * Ties the colliders and bodies of a World to their records and undoes it. A component and its
 * record point at each other, and a collider belongs to the nearest registered body at or above
 * its transform, or stands alone. Attach and Detach change that link and leave the building to
 * Flush. Adding or removing a body hands over the colliders concerned, and Adopt brings in what
 * was enabled earlier.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/PhysicsBullet.h"
#include "Platform/Physics/PhysicsWorldImpl.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SpringJoint.h"

#include <algorithm>

namespace Platform
{
using PhysicsBullet::ToGlm;

namespace
{
/// Out of a list of owned records whose `index` is their place in it, in constant time.
template <class T> void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& record)
{
    // Read first, because filling the gap destroys `record`. Removing index 0 of three puts the
    // last record there and sets its index to 0.
    const size_t i = record.index;
    if (i + 1 != list.size())
    {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}
} // namespace

BodyRecord* PhysicsWorld::Impl::FindBody(const Transform& from) const
{
    // Only bodies with a record in this world count; the search goes on past others to the
    // parents.
    for (const Transform* t = &from; t; t = t->Parent())
        for (const auto& c : t->GetGameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->m_physics == self && rb->m_record)
                return rb->m_record;
    return nullptr;
}

BodyRecord* PhysicsWorld::Impl::RecordOf(const Rigidbody* rb) const
{
    return rb && rb->m_physics == self ? rb->m_record : nullptr;
}

// The collider must not be in another body's list any more. With a body its own object leaves the
// world, as BuildBody makes what is needed; alone it is queued for BuildStatic.
void PhysicsWorld::Impl::Attach(ColliderRecord& r, BodyRecord* b)
{
    r.body = b;
    r.childIndex = -1;
    if (b)
    {
        RemoveOwnObject(r);
        b->colliders.push_back(&r);
        MarkBody(*b);
    }
    else
        MarkCollider(r);
}

void PhysicsWorld::Impl::Detach(ColliderRecord& r)
{
    if (BodyRecord* b = r.body)
    {
        MarkBody(*b);
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &r), b->colliders.end());
        b->solids.erase(std::remove(b->solids.begin(), b->solids.end(), &r), b->solids.end());
        // RemoveCollider frees the record soon after this, so the body must not keep pointing at
        // it.
        if (b->owner.collider == &r)
            b->owner.collider = nullptr;
    }
    RemoveOwnObject(r);
    r.body = nullptr;
    r.childIndex = -1;
}

void PhysicsWorld::Impl::AddCollider(Collider& c)
{
    if (c.m_record)
        return;
    auto owned = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *owned;
    r.collider = &c;
    r.object = &c.GetGameObject();
    r.transform = &c.GetTransform();
    r.handle = Handle<Collider>(&c);
    r.watch = watch.Watch(c.GetTransform());
    r.id = nextId++;
    r.trigger = c.IsTrigger();
    r.index = colliders.size();
    colliders.push_back(std::move(owned));
    c.m_physics = self;
    c.m_record = &r;
    Attach(r, FindBody(c.GetTransform()));
}

// The record is freed last, after the tracker, the body and the waiting lists have let go of it;
// the lists hold plain pointers.
void PhysicsWorld::Impl::RemoveCollider(Collider& c)
{
    ColliderRecord* r = c.m_record;
    c.m_record = nullptr;
    c.m_physics = nullptr;
    if (!r)
        return;
    tracker.Purge(r->id);
    Detach(*r);
    if (r->dirty)
        dirtyColliders.erase(std::remove(dirtyColliders.begin(), dirtyColliders.end(), r),
                             dirtyColliders.end());
    rehome.erase(std::remove(rehome.begin(), rehome.end(), r), rehome.end());
    rebuild.erase(std::remove(rebuild.begin(), rebuild.end(), r), rebuild.end());
    watch.Unwatch(r->watch);
    SwapRemove(colliders, *r);
}

void PhysicsWorld::Impl::ColliderChanged(Collider& c)
{
    ColliderRecord* r = c.m_record;
    if (!r)
        return;
    if (r->trigger != c.IsTrigger())
    {
        tracker.Purge(r->id); // the contacts it had change kind; none of them is reported as left
        r->trigger = c.IsTrigger();
    }
    // Scales reach EnsureShape as absolute values, so none equals -1 and the shape is made anew
    // even at an unchanged scale.
    r->shapeScale = Vector3(-1.f);
    RemoveOwnObject(*r);
    if (r->body)
        MarkBody(*r->body);
    else
        MarkCollider(*r);
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rb)
{
    if (rb.m_record)
        return;
    auto owned = std::make_unique<BodyRecord>();
    BodyRecord& b = *owned;
    b.rigidbody = &rb;
    b.object = &rb.GetGameObject();
    b.transform = &rb.GetTransform();
    b.handle = Handle<Rigidbody>(&rb);
    b.id = nextId++;
    b.index = bodies.size();
    b.world = &world;
    bodies.push_back(std::move(owned));
    rb.m_physics = self;
    rb.m_record = &b;
    Rebase(b);
    MarkBody(b);
    // Colliders below that now have this body as their nearest one join it.
    for (Collider* c : rb.GetGameObject().GetComponentsInChildren<Collider>())
    {
        ColliderRecord* r = c->m_record;
        // Joins only if this body is now the nearest: a collider under a child with a registered
        // body of its own stays with that child.
        if (!r || c->m_physics != self || r->body == &b || FindBody(c->GetTransform()) != &b)
            continue;
        Detach(*r);
        Attach(*r, &b);
    }
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb)
{
    BodyRecord* b = rb.m_record;
    // Cleared before the colliders look for a new body, as FindBody could otherwise return this
    // one again.
    rb.m_record = nullptr;
    rb.m_physics = nullptr;
    if (!b)
        return;
    RemoveBodyFromWorld(*b);
    if (b->body)
    {
        // Kept for the next time this Rigidbody joins, when BuildBody starts the new body with
        // them.
        rb.m_velocity = ToGlm(b->body->getLinearVelocity());
        rb.m_angularVelocity = ToGlm(b->body->getAngularVelocity());
    }
    std::vector<ColliderRecord*> orphans;
    orphans.swap(b->colliders);
    b->solids.clear();
    for (ColliderRecord* r : orphans)
    {
        RemoveOwnObject(*r);
        r->body = nullptr;
        r->childIndex = -1;
        Attach(*r, FindBody(r->collider->GetTransform()));
    }
    if (b->dirty)
        dirtyBodies.erase(std::remove(dirtyBodies.begin(), dirtyBodies.end(), b), dirtyBodies.end());
    watch.Unwatch(b->parentWatch);
    SwapRemove(bodies, *b);
}

void PhysicsWorld::Impl::Adopt(World& w)
{
    if (adopted)
        return;
    adopted = true;
    // Bodies come first so that each collider finds its body in AddCollider; the other way round
    // it would be queued as static and then moved over.
    for (Rigidbody* rb : w.FindObjectsOfType<Rigidbody>())
        if (rb->IsActiveAndEnabled() && !rb->m_physics)
            AddBody(*rb);
    for (Collider* c : w.FindObjectsOfType<Collider>())
        if (c->IsActiveAndEnabled() && !c->m_physics)
            AddCollider(*c);
    for (SpringJoint* j : w.FindObjectsOfType<SpringJoint>())
        if (j->IsActiveAndEnabled() && !j->m_physics)
            self->AddJoint(*j);
    for (ConfigurableJoint* j : w.FindObjectsOfType<ConfigurableJoint>())
        if (j->IsActiveAndEnabled() && !j->m_physics)
            self->AddConstraint(*j);
}
} // namespace Platform
