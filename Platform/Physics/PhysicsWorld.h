#pragma once
// The physics of one World, on Bullet: an engine system that a World gets with
// `world.AddSystem<PhysicsWorld>()`. Gravity (0, -9.81, 0); one Bullet step of exactly the
// engine's fixed step per PhysicsStep.
//
// Each step: pending colliders and bodies are built; kinematic bodies take their transforms
// (or MovePosition targets), moved static colliders and teleported dynamic bodies follow
// theirs; springs push; Bullet steps; dynamic bodies write their poses to their transforms;
// then contact and trigger reactions go to every component of both objects (and of each
// collider's body object when that is another one), in this order: entries, stays, exits.
// Solid contacts need at least one dynamic body, trigger meetings at least one body, and the
// two objects' layers must collide (Layers). A reaction may destroy objects with Destroy()
// (end of frame) or deactivate them; it must not DestroyImmediate a physics object. A
// collider disabled or deactivated during the reactions gets and causes no further ones.
//
// Colliders, bodies and joints enabled before this system was added join at its first step or
// query. Queries see the poses of the last step (and objects added since); SyncTransforms()
// applies transform changes at once.
#include "Platform/Core/EngineSystem.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/QueryTriggerInteraction.h"
#include "Platform/Physics/Ray.h"
#include "Platform/Physics/RaycastHit.h"

#include <limits>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace Platform
{
class Collider;
class ConfigurableJoint;
class Rigidbody;
class SpringJoint;
class World;

class PhysicsWorld final : public EngineSystem
{
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Queries reach at most this far, whatever distance they are given.
    static constexpr float MaximumQueryDistance = 100000.f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The PhysicsWorld of a World, or nullptr when it has none.
    static PhysicsWorld* Of(const World& world);

    void PhysicsStep(World& world, float step) override;

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    /// The first collider a ray meets within `maxDistance`. Colliders that contain the origin
    /// are not hit. A zero direction or a distance of zero or less hits nothing.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                 LayerMask mask = Layers::AllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The first collider a sphere of `radius` meets moving from `origin` along `direction`
    /// over `maxDistance`; `hit.distance` is how far its centre went. Colliders the sphere
    /// already overlaps at the start are not hit. A radius of zero or less casts a ray; a zero
    /// direction or a distance of zero or less hits nothing.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = Infinity, LayerMask mask = Layers::AllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// Every collider touching or inside the sphere, each once, in the order the broadphase
    /// finds them. A radius of zero or less finds nothing.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         LayerMask mask = Layers::AllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    /// The same, appended to `results` (no allocation once it has room); returns how many.
    size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                         LayerMask mask = Layers::AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// Applies pending additions and transform changes now instead of before the next step.
    void SyncTransforms();
    /// Takes in what a World enabled before this system existed (done at the first step anyway).
    void Adopt(World& world);

    size_t BodyCount() const;
    size_t ColliderCount() const;
    /// The Bullet world underneath, for measurements and tests.
    btDiscreteDynamicsWorld& BulletWorld();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class SpringJoint;
    friend class ConfigurableJoint;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    Rigidbody* AttachedBody(const Collider& collider) const;

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Mass or kinematic state changed: the body is rebuilt.
    void BodyChanged(Rigidbody& body);
    /// Gravity, drag or detection mode changed.
    void BodySettingsChanged(Rigidbody& body);
    /// Builds what is pending so that the body exists in Bullet.
    btRigidBody* LiveBody(const Rigidbody& body);
    void TeleportBody(Rigidbody& body, const Vector3& position, const Quaternion& rotation);

    void AddJoint(SpringJoint& joint);
    void RemoveJoint(SpringJoint& joint);
    void AddConstraint(ConfigurableJoint& joint);
    void RemoveConstraint(ConfigurableJoint& joint);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
} // namespace Platform
