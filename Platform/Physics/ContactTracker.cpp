#include "Platform/Physics/ContactTracker.h"

#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/PhysicsBullet.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace Platform
{
using PhysicsBullet::ColliderOf;
using PhysicsBullet::OwnerOf;
using PhysicsBullet::ToGlm;

namespace
{
// Manifold points within Bullet's contact breaking distance count as touching; closer than
// that and a resting contact would flicker between steps.
constexpr float TouchDistance = 0.02f;

Vector3 VelocityOf(const ColliderRecord& r)
{
    return r.body ? r.body->velocityBeforeStep : Vector3(0.f);
}
} // namespace

void ContactTracker::Purge(uint32_t id)
{
    for (Pair& p : pairs)
        if (p.firstId == id || p.secondId == id)
            p.firstId = p.secondId = 0;
}

/// Adds a touching point to the pair of the two colliders being gathered.
void ContactTracker::AddPoint(Pair& p, const btManifoldPoint& point, bool swap)
{
    // Bullet's normal points from body 1 towards body 0; its impulses act on body 0.
    const Vector3 normal = ToGlm(point.m_normalWorldOnB);
    ContactPoint cp;
    cp.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
    cp.normal = swap ? -normal : normal;
    cp.separation = point.getDistance();
    contacts.push_back(cp);
    if (p.trigger)
        return;
    Vector3 impulse = normal * point.m_appliedImpulse;
    if (point.m_appliedImpulseLateral1 != 0.f)
        impulse += ToGlm(point.m_lateralFrictionDir1) * point.m_appliedImpulseLateral1;
    if (point.m_appliedImpulseLateral2 != 0.f)
        impulse += ToGlm(point.m_lateralFrictionDir2) * point.m_appliedImpulseLateral2;
    p.impulse += swap ? -impulse : impulse;
}

ContactTracker::Pair ContactTracker::Open(ColliderRecord& a, ColliderRecord& b, bool trigger, size_t begin)
{
    ColliderRecord& first = a.id < b.id ? a : b;
    ColliderRecord& second = a.id < b.id ? b : a;
    Pair p;
    p.key = (static_cast<uint64_t>(first.id) << 32) | second.id;
    p.first = first.handle;
    p.second = second.handle;
    p.firstId = first.id;
    p.secondId = second.id;
    p.trigger = trigger;
    p.begin = p.end = begin;
    p.relativeVelocity = VelocityOf(second) - VelocityOf(first);
    return p;
}

void ContactTracker::Scan(btCollisionDispatcher& dispatcher)
{
    // The new set is built in `ended`, then the two swap.
    std::vector<Pair>& now = ended;
    now.clear();
    contacts.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0)
            continue;
        const PhysicsOwner* o0 = OwnerOf(m->getBody0());
        const PhysicsOwner* o1 = OwnerOf(m->getBody1());
        if (!o0 || !o1)
            continue;
        const bool trigger = o0->trigger || o1->trigger;
        if (trigger ? !(o0->hasBody || o1->hasBody) : !(o0->dynamic || o1->dynamic))
            continue;
        if (o0->collider && o1->collider)
        {
            // One collider on each side: the whole manifold is one pair.
            ColliderRecord& c0 = *o0->collider;
            ColliderRecord& c1 = *o1->collider;
            const bool swap = c0.id > c1.id;
            Pair p = Open(c0, c1, trigger, contacts.size());
            for (int k = 0; k < count; ++k)
                if (m->getContactPoint(k).getDistance() <= TouchDistance)
                    AddPoint(p, m->getContactPoint(k), swap);
            p.end = contacts.size();
            if (p.end > p.begin)
                now.push_back(p);
            continue;
        }
        // A compound body: its points may belong to several of its colliders.
        bool done[4] = {false, false, false, false}; // a manifold holds at most 4 points
        for (int k = 0; k < count && k < 4; ++k)
        {
            const btManifoldPoint& head = m->getContactPoint(k);
            ColliderRecord* c0 = ColliderOf(*o0, head.m_index0);
            ColliderRecord* c1 = ColliderOf(*o1, head.m_index1);
            if (done[k] || head.getDistance() > TouchDistance || !c0 || !c1 || c0 == c1)
                continue;
            const bool swap = c0->id > c1->id;
            Pair p = Open(*c0, *c1, trigger, contacts.size());
            for (int n = k; n < count && n < 4; ++n)
            {
                const btManifoldPoint& point = m->getContactPoint(n);
                if (done[n] || point.getDistance() > TouchDistance || ColliderOf(*o0, point.m_index0) != c0 ||
                    ColliderOf(*o1, point.m_index1) != c1)
                    continue;
                done[n] = true;
                AddPoint(p, point, swap);
            }
            p.end = contacts.size();
            now.push_back(p);
        }
    }
    std::sort(now.begin(), now.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    // The same pair from two manifolds (a predictive one, say): one pair, its points together.
    size_t kept = 0;
    for (size_t i = 0; i < now.size(); ++i)
    {
        if (kept > 0 && now[kept - 1].key == now[i].key)
        {
            Pair& into = now[kept - 1];
            const Pair& from = now[i];
            if (into.end == from.begin)
                into.end = from.end;
            else
            {
                const size_t begin = contacts.size();
                for (size_t k = into.begin; k < into.end; ++k)
                    contacts.push_back(contacts[k]);
                for (size_t k = from.begin; k < from.end; ++k)
                    contacts.push_back(contacts[k]);
                into.begin = begin;
                into.end = contacts.size();
            }
            into.impulse += from.impulse;
            continue;
        }
        now[kept++] = now[i];
    }
    now.resize(kept);
    // Entries, stays and exits against the last step; the old set drops its dead pairs.
    std::vector<Pair>& before = pairs;
    before.erase(std::remove_if(before.begin(), before.end(), [](const Pair& p) { return p.firstId == 0; }),
                 before.end());
    enters.clear();
    stays.clear();
    exits.clear();
    size_t c = 0, q = 0;
    while (c < now.size() || q < before.size())
    {
        if (q == before.size() || (c < now.size() && now[c].key < before[q].key))
            enters.push_back(static_cast<uint32_t>(c++));
        else if (c == now.size() || before[q].key < now[c].key)
            exits.push_back(static_cast<uint32_t>(q++));
        else
        {
            if (now[c].trigger == before[q].trigger)
                stays.push_back(static_cast<uint32_t>(c));
            else
            {
                exits.push_back(static_cast<uint32_t>(q));
                enters.push_back(static_cast<uint32_t>(c));
            }
            ++c;
            ++q;
        }
    }
    for (uint32_t e : exits)
        Leave(before[e]);
    pairs.swap(ended);
}

/// A pair that stopped touching: no contacts, no impulse, the velocities as they are.
void ContactTracker::Leave(Pair& p) const
{
    p.begin = p.end = 0;
    p.impulse = Vector3(0.f);
    p.relativeVelocity = Vector3(0.f);
    const Collider* a = p.first.Get();
    const Collider* b = p.second.Get();
    if (a && b && a->m_record && b->m_record)
        p.relativeVelocity = VelocityOf(*b->m_record) - VelocityOf(*a->m_record);
}

/// The collider behind a handle, if it is still the registration the pair was made with.
Collider* ContactTracker::Live(const Handle<Collider>& h, uint32_t id)
{
    Collider* c = h.Get();
    return c && c->m_record && c->m_record->id == id ? c : nullptr;
}

template <class F> void ContactTracker::DeliverToObject(GameObject& object, F&& reaction)
{
    if (!object.ActiveInHierarchy() || object.IsBeingDestroyed())
        return;
    // By position, re-reading the list: reactions may add components (removing them at
    // once is not allowed during contact reactions).
    const auto& components = object.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i)
    {
        if (!object.ActiveInHierarchy())
            return;
        Component& c = *components[i];
        if (!c.IsBeingDestroyed())
            reaction(c);
    }
}

/// The collider's object, then its body's object when that is another one.
template <class F> void ContactTracker::DeliverToReceiver(Collider& receiver, F&& reaction)
{
    GameObject& own = receiver.GetGameObject();
    Handle<GameObject> bodyObject;
    if (receiver.m_record && receiver.m_record->body)
    {
        GameObject& o = *receiver.m_record->body->object;
        if (&o != &own)
            bodyObject = Handle<GameObject>(&o);
    }
    DeliverToObject(own, reaction);
    if (GameObject* o = bodyObject.Get())
        DeliverToObject(*o, reaction);
}

void ContactTracker::FillCollision(Collider& other, const Pair& p, bool receiverIsFirst)
{
    const float sign = receiverIsFirst ? 1.f : -1.f;
    scratch.m_collider = &other;
    scratch.m_contacts.clear();
    for (size_t i = p.begin; i < p.end; ++i)
    {
        ContactPoint cp = contacts[i];
        cp.normal *= sign;
        scratch.m_contacts.push_back(cp);
    }
    // The impulse the other side got: minus the first's when the receiver is the first.
    scratch.m_impulse = -sign * p.impulse;
    scratch.m_relativeVelocity = sign * p.relativeVelocity;
}

void ContactTracker::Deliver(const Pair& p, Phase phase)
{
    Collider* a = Live(p.first, p.firstId);
    Collider* b = Live(p.second, p.secondId);
    if (!a || !b)
        return;
    if (p.trigger)
    {
        auto trigger = [phase](Component& c, Collider& other)
        {
            switch (phase)
            {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
            }
        };
        DeliverToReceiver(*a, [&trigger, b](Component& c) { trigger(c, *b); });
        a = Live(p.first, p.firstId);
        b = Live(p.second, p.secondId);
        if (!a || !b)
            return;
        DeliverToReceiver(*b, [&trigger, a](Component& c) { trigger(c, *a); });
        return;
    }
    auto react = [this, phase](Component& c)
    {
        switch (phase)
        {
        case Phase::Enter:
            c.OnCollisionEnter(scratch);
            break;
        case Phase::Stay:
            c.OnCollisionStay(scratch);
            break;
        case Phase::Exit:
            c.OnCollisionExit(scratch);
            break;
        }
    };
    FillCollision(*b, p, true);
    DeliverToReceiver(*a, react);
    a = Live(p.first, p.firstId);
    b = Live(p.second, p.secondId);
    if (!a || !b)
        return;
    FillCollision(*a, p, false);
    DeliverToReceiver(*b, react);
}

void ContactTracker::Dispatch()
{
    // A reaction that removes a collider zeroes the ids of its pairs: Deliver then stops.
    for (uint32_t i : enters)
        Deliver(pairs[i], Phase::Enter);
    for (uint32_t i : stays)
        Deliver(pairs[i], Phase::Stay);
    for (uint32_t i : exits)
        Deliver(ended[i], Phase::Exit);
    scratch.m_collider = nullptr;
    scratch.m_contacts.clear();
}
} // namespace Platform
