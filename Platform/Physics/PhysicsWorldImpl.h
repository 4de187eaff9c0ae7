#pragma once
// What a PhysicsWorld holds: the Bullet world, the records of the colliders and bodies that
// joined it, and what waits for the next step. Its work is split by job: the Bullet objects
// (PhysicsWorldObjects.cpp), registration (PhysicsWorldRegistration.cpp), the step
// (PhysicsWorldStep.cpp) and the queries (PhysicsWorldQueries.cpp).
#include "Platform/Physics/BodyRecord.h"
#include "Platform/Physics/ColliderRecord.h"
#include "Platform/Physics/ContactTracker.h"
#include "Platform/Physics/PhysicsQueryCallbacks.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/TransformWatch.h"

#include <btBulletDynamicsCommon.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
class GameObject;
class Transform;

struct PhysicsWorld::Impl
{
    static constexpr size_t NoSlot = static_cast<size_t>(-1);

    explicit Impl(PhysicsWorld& owner);

    PhysicsWorld* self;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    TransformWatch watch;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<SpringJoint*> joints;
    std::vector<ConfigurableJoint*> constraints;
    // Static colliders in the world, packed for the per-step look at their transforms.
    struct StaticEntry
    {
        ColliderRecord* record;
        GameObject* object;
        const Transform* transform;
        TransformWatch::Id watch;
        int layer;
    };
    std::vector<StaticEntry> statics;
    std::vector<ColliderRecord*> rebuild;
    std::vector<BodyRecord*> dirtyBodies;
    std::vector<ColliderRecord*> dirtyColliders;
    std::vector<ColliderRecord*> rehome;
    uint32_t nextId = 1;
    uint32_t matrixVersion = 0;
    uint32_t queryStamp = 0;
    bool adopted = false;

    ContactTracker tracker; // the pairs touching, and their reactions

    // ---- Bullet objects -------------------------------------------------------------------
    void RemoveOwnObject(ColliderRecord& r);
    void RemoveBodyFromWorld(BodyRecord& b);
    void Add(btCollisionObject& object);
    /// Out and in again, so that its pairs are filtered anew.
    void Readd(btCollisionObject& object);
    void MarkBody(BodyRecord& b);
    void MarkCollider(ColliderRecord& r);
    void Wake(const btCollisionObject& object);
    void EnsureShape(ColliderRecord& r, const Vector3& scale);
    void ApplySettings(BodyRecord& b);
    void BuildAttachedTrigger(BodyRecord& b, ColliderRecord& r, const btTransform& bodyPose);
    void BuildBody(BodyRecord& b);
    void BuildStatic(ColliderRecord& r);
    /// Takes the body transform's placement and parent as they are now.
    void Rebase(BodyRecord& b);
    /// Whether the game moved the body's transform (or one of its parents) since we last looked.
    bool BodyMoved(BodyRecord& b);
    void Teleport(BodyRecord& b, const btTransform& pose);
    /// The body's triggers take its pose.
    void FollowBody(BodyRecord& b);
    /// Builds what is pending and refilters everything when the layer matrix changed.
    void Flush();

    // ---- Registration ---------------------------------------------------------------------
    /// The nearest body on the transform or above it.
    BodyRecord* FindBody(const Transform& from) const;
    /// The record of a Rigidbody registered in this world, or nullptr.
    BodyRecord* RecordOf(const Rigidbody* rb) const;
    void Attach(ColliderRecord& r, BodyRecord* b);
    void Detach(ColliderRecord& r);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderChanged(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void Adopt(World& w);

    // ---- The step -------------------------------------------------------------------------
    /// Brings Bullet in line with the transforms before a step.
    void Sync(float step);
    void SyncBody(BodyRecord& b, float step);
    void FollowKinematic(BodyRecord& b, bool moved);
    void MoveDynamic(BodyRecord& b, bool moved, float step);
    void RefreshLayers(BodyRecord& b);
    void MoveChildColliders(BodyRecord& b);
    void SyncStatics();
    void RehomeColliders();
    void ApplyJoints();
    /// Dynamic bodies write their poses back; kinematic ones remember the velocity of their move.
    void AfterStep();
    /// Asks for the records, Bullet bodies and transforms of the bodies a little ahead of `i`.
    void PrefetchBody(size_t i) const;
};
} // namespace Platform
