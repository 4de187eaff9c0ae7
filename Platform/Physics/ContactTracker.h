#pragma once
// The pairs of colliders touching at each step: read from Bullet's manifolds after the step,
// compared with the pairs of the step before, and reported to the components of both sides as
// entries, stays and exits.
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Physics/Collision.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class btCollisionDispatcher;
class btManifoldPoint;

namespace Platform
{
class Collider;
class Component;
class GameObject;
struct ColliderRecord;

class ContactTracker
{
public:
    /// Gathers the pairs touching after a step and sorts them into entries, stays and exits.
    void Scan(btCollisionDispatcher& dispatcher);
    /// Sends the reactions the last Scan found to the components, entries first, exits last.
    void Dispatch();
    /// Forgets the pairs of a collider (removed, or changed kind) without reporting an exit.
    void Purge(uint32_t id);

private:
    // Contacts, by pair of colliders (the first is the one with the lower id).
    struct Pair
    {
        uint64_t key = 0;
        Handle<Collider> first, second;
        uint32_t firstId = 0, secondId = 0;
        bool trigger = false;
        size_t begin = 0, end = 0;     // contact points, in `contacts`
        Vector3 impulse{0.f};          // on the first
        Vector3 relativeVelocity{0.f}; // second's minus first's
    };
    enum class Phase
    {
        Enter,
        Stay,
        Exit
    };

    void AddPoint(Pair& p, const btManifoldPoint& point, bool swap);
    static Pair Open(ColliderRecord& a, ColliderRecord& b, bool trigger, size_t begin);
    void Leave(Pair& p) const;
    static Collider* Live(const Handle<Collider>& h, uint32_t id);
    template <class F> void DeliverToObject(GameObject& object, F&& reaction);
    template <class F> void DeliverToReceiver(Collider& receiver, F&& reaction);
    void FillCollision(Collider& other, const Pair& p, bool receiverIsFirst);
    void Deliver(const Pair& p, Phase phase);

    std::vector<ContactPoint> contacts; // this step's, normals towards each pair's first
    // `pairs` is the set touching at the last step; a pair of a removed collider stays in it
    // with zero ids until the next step. `ended` holds the set before, for the exits.
    std::vector<Pair> pairs, ended;
    std::vector<uint32_t> enters, stays, exits; // indices: into `pairs`, and into `ended` for exits
    Collision scratch;
};
} // namespace Platform
