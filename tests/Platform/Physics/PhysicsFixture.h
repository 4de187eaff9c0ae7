/*
 * Gives each physics test a fresh world driven by a virtual clock, so time moves only when the
 * test ticks it. Objects made by the helpers go into the current world, and a ContactLog added to
 * one of them turns the contact callbacks into a list that the test can count or search after
 * stepping. Layer names are shared by the whole process, so they are reset on both sides of a
 * test.
 */
#pragma once
// A World with a PhysicsWorld, helpers to build objects with colliders and bodies, and a
// component that records every contact reaction it gets.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Platform::Testing
{
struct ContactLog : Component
{
    struct Entry
    {
        std::string what;  // "enter", "stay", "exit", "trigger-enter", "trigger-stay", "trigger-exit"
        std::string other; // the other object's name
        std::string tag;
        Vector3 impulse{0.f};
        Vector3 relativeVelocity{0.f};
        std::vector<ContactPoint> contacts;
        Rigidbody* otherBody = nullptr;
        double time = 0.0;
    };
    std::vector<Entry> entries;
    // Optional hook, called after the entry is stored, so a handler finds its own reaction at the
    // back of entries.
    std::function<void(const std::string& what, Collider& other)> onReaction;

    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& other) override { AddTrigger("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { AddTrigger("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { AddTrigger("trigger-exit", other); }

    size_t Count(const std::string& what) const
    {
        size_t n = 0;
        for (const auto& e : entries)
            n += e.what == what;
        return n;
    }
    // Returns the oldest match, or null if there is none. The pointer leads into entries, so a
    // later reaction can make it dangle when the vector grows.
    const Entry* First(const std::string& what) const
    {
        for (const auto& e : entries)
            if (e.what == what)
                return &e;
        return nullptr;
    }

private:
    void Add(const char* what, const Collision& c)
    {
        entries.push_back({what, c.GetGameObject().Name(), c.Tag(), c.Impulse(), c.RelativeVelocity(),
                           c.Contacts(), c.GetRigidbody(), World::Current().GetTime().fixedTime});
        if (onReaction)
            onReaction(what, c.GetCollider());
    }
    // A trigger callback brings only the other collider, so impulse, relative velocity and
    // contacts are stored as zero or empty.
    void AddTrigger(const char* what, Collider& other)
    {
        entries.push_back({what,
                           other.GetGameObject().Name(),
                           other.Tag(),
                           Vector3(0.f),
                           Vector3(0.f),
                           {},
                           other.AttachedRigidbody(),
                           World::Current().GetTime().fixedTime});
        if (onReaction)
            onReaction(what, other);
    }
};

class PhysicsFixture : public ::testing::Test
{
protected:
    // A layer registered by one test would otherwise still be there for the next.
    PhysicsFixture() : physics(world.AddSystem<PhysicsWorld>()) { Layers::Reset(); }
    ~PhysicsFixture() override { Layers::Reset(); }

    // Adds no Rigidbody, so the box is static until a test gives it one. The size is the full edge
    // length: size 2 at z 10 spans z 9 to 11.
    GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size,
                    bool trigger = false)
    {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(position);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return o;
    }
    // The body is dynamic and under gravity, so tests that need it to stay put must switch that
    // off or make it kinematic.
    GameObject& Ball(const std::string& name, const Vector3& position, float radius = 0.5f, float mass = 1.f)
    {
        GameObject& o = GameObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<SphereCollider>().SetRadius(radius);
        o.AddComponent<Rigidbody>().SetMass(mass);
        return o;
    }
    /// Runs physics steps (one frame of 0.02 s each).
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Tick();
    }

    // Must stay declared before physics: members are initialised in this order, and physics is
    // bound to a system added to this world.
    World world{std::make_unique<VirtualClock>(0.02)};
    PhysicsWorld& physics;
};
} // namespace Platform::Testing
