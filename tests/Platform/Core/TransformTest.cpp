/*
 * Checks the placement of objects in a parent hierarchy: the Euler angle convention, conversion
 * between local and world values, reparenting, child order with the searches that follow it, and
 * the notices components get when a transform changes. Each test builds a small tree inside a
 * World and alters it step by step, so later expected values build on earlier steps. A world
 * position is the local offset scaled and turned by the parent, then added to the parent's
 * position.
 */
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Platform;

namespace
{
void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transform, EulerConventions)
{
    struct Case
    {
        // Degrees: pitch about x, yaw about y and roll about z.
        Vector3 euler;
        Vector3 forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {true, false, false}}, // yaw +90 turns +Z into +X
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}},           // pitch +90 looks down
        {{0, 0, 90}, {false, false, true}}, // roll keeps forward
    };
    for (const Case& c : cases)
        ExpectNear(Math::Euler(c.euler) * Math::Forward, c.forward);
    // Roll first, then pitch, then yaw: the right axis of (0, 90, 90) points down.
    ExpectNear(Math::Euler({0, 90, 90}) * Math::Right, {0, 1, 0});
    // Reading the angles back gives yaw in the 0 to 360 form, 200 and not -160. A pitch of 30
    // stays clear of 90, where yaw and roll can no longer be told apart.
    const Vector3 e = Math::EulerAngles(Math::Euler({30, 200, 10}));
    ExpectNear(e, {30, 200, 10});
}

TEST(Transform, WorldPlacementThroughParents)
{
    World world;
    GameObject& parent = GameObject::Create("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // Scale 2 makes the offset (0, 0, 1) into (0, 0, 2), yaw 90 turns that into (2, 0, 0), and the
    // parent's x of 10 gives 12.
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});

    // The world position is converted to a local one: 4 above the parent is 2 in its doubled
    // units, and the yaw leaves height alone.
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

// World placement is kept between reads: every change of an ancestor, of the parenting or of the
// object itself must show in the next read, however deep.
TEST(Transform, EveryChangeReachesTheWorldPlacementOfDescendants)
{
    World world;
    Transform& a = GameObject::Create("a").GetTransform();
    Transform& b = GameObject::Create("b", &a).GetTransform();
    Transform& c = GameObject::Create("c", &b).GetTransform();
    c.SetLocalPosition({0, 0, 1});
    // These first reads fill the kept placements, so the changes below must replace stored values
    // and not merely compute new ones.
    ExpectNear(c.Position(), {0, 0, 1});
    ExpectNear(b.Position(), {0, 0, 0});

    a.SetLocalPosition({3, 0, 0});
    ExpectNear(c.Position(), {3, 0, 1});
    a.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(c.Position(), {4, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    b.SetLocalScale({2, 2, 2});
    ExpectNear(c.Position(), {5, 0, 0});
    ExpectNear(Vector3(c.LocalToWorldMatrix()[3]), {5, 0, 0});
    // Sets the world rotation, so with a's yaw of 90 the local yaw of b becomes 90. The doubled
    // offset of c then points along -z from (3, 0, 0).
    b.SetRotation(Math::Euler({0, 180, 0}));
    ExpectNear(c.Position(), {3, 0, -2});
    ExpectNear(c.Forward(), {0, 0, -1});

    Transform& d = GameObject::Create("d").GetTransform();
    d.SetPosition({0, 10, 0});
    // With false the local (0, 0, 1) is kept, so c jumps to d's position plus that offset.
    c.SetParent(&d, false);
    ExpectNear(c.Position(), {0, 10, 1});
    d.Translate({1, 0, 0});
    ExpectNear(c.Position(), {1, 10, 1});
    c.SetParent(&b);
    ExpectNear(c.Position(), {1, 10, 1});
    a.SetLocalPosition({0, 0, 0});
    ExpectNear(c.Position(), {-2, 10, 1}); // moved with its new parent's parent
    // The world yaw of b was 180, with 90 of it coming from a; once a is unturned, b's own 90
    // remains and faces +x.
    a.GetGameObject().GetTransform().SetPositionAndRotation({0, 0, 0}, Math::Euler({0, 0, 0}));
    ExpectNear(b.Forward(), {1, 0, 0}); // its own quarter turn left alone
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValues)
{
    World world;
    GameObject& a = GameObject::Create("a");
    a.GetTransform().SetPosition({5, 0, 0});
    GameObject& b = GameObject::Create("b");
    b.GetTransform().SetPosition({1, 1, 1});

    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {1, 1, 1});
    ExpectNear(b.GetTransform().LocalPosition(), {-4, 1, 1});

    b.GetTransform().SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), {-4, 1, 1});

    // Opened before both calls, so the single line shows that the refused cycle is logged and the
    // valid reparenting is not.
    Log::Capture log;
    b.GetTransform().SetParent(&a.GetTransform());
    a.GetTransform().SetParent(&b.GetTransform()); // a cycle: refused
    EXPECT_EQ(a.GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Transform, ChildrenOrderFindAndComponentLookups)
{
    World world;
    struct Marker : Component
    {
    };
    GameObject& root = GameObject::Create("root");
    GameObject& first = GameObject::Create("first", &root.GetTransform());
    GameObject& second = GameObject::Create("second", &root.GetTransform());
    GameObject& deep = GameObject::Create("deep", &second.GetTransform());
    auto& m1 = first.AddComponent<Marker>();
    auto& m2 = deep.AddComponent<Marker>();

    EXPECT_EQ(root.GetTransform().GetChild(0), &first.GetTransform());
    second.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(root.GetTransform().GetChild(0), &second.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("second/deep"), &deep.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("deep"), nullptr);

    // The search goes depth first: deep, under second, is reached before first, although first is
    // nearer to the root.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m2); // second is first in order now
    EXPECT_EQ(deep.GetComponentInParent<Transform>(), &deep.GetTransform());
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &m2);
    // The object deep becomes inactive along with its parent, so only first's marker counts until
    // inactive ones are asked for.
    second.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m1);
}

TEST(Transform, ChangesReachTheComponentsThatWatchThem)
{
    World world;
    struct Watcher : Component
    {
        int changes = 0;
        void OnTransformChanged() override { ++changes; }
    };
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& child = GameObject::Create("child", &a.GetTransform());
    // Created after child, so moving child to the last place is a real change of order.
    GameObject& other = GameObject::Create("other", &a.GetTransform());
    Watcher& wa = a.AddComponent<Watcher>();
    Watcher& wb = b.AddComponent<Watcher>();
    Watcher& wc = child.AddComponent<Watcher>();
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::vector<bool> expected; // whether a, b, child heard of it
    };
    // The cases run in order on the same objects. Reparenting comes last because it takes the
    // child out from under a, which the sibling case needs as the parent.
    const Case cases[] = {
        {"local position",
         [&] { child.GetTransform().SetLocalPosition(Vector3(1.f, 0.f, 0.f)); },
         {false, false, true}},
        {"local rotation",
         [&] { child.GetTransform().SetLocalEulerAngles(Vector3(0.f, 30.f, 0.f)); },
         {false, false, true}},
        {"local scale", [&] { child.GetTransform().SetLocalScale(Vector3(2.f)); }, {false, false, true}},
        {"a parent's move is not the child's",
         [&] { a.GetTransform().SetLocalPosition(Vector3(3.f)); },
         {true, false, false}},
        {"sibling order: the child and its parent",
         [&] { child.GetTransform().SetAsLastSibling(); },
         {true, false, true}},
        {"a child of another watched object moves: no one here hears it",
         [&] { other.GetTransform().SetLocalScale(Vector3(3.f)); },
         {false, false, false}},
        {"reparenting keeping local values: the old parent, the new one and the child",
         [&] { child.GetTransform().SetParent(&b.GetTransform(), false); },
         {true, true, true}},
    };
    for (const Case& c : cases)
    {
        // Only whether a notice came is compared, not how many, so one change may notify more than
        // once.
        wa.changes = wb.changes = wc.changes = 0;
        c.change();
        EXPECT_EQ((std::vector<bool>{wa.changes > 0, wb.changes > 0, wc.changes > 0}), c.expected) << c.what;
    }
    // Once the watcher goes, its object's changes go to no one (and cost a flag test).
    world.DestroyImmediate(&wc);
    // Since the last case child hangs under b, which must not hear the scale change, though the
    // change itself still takes effect. The destroyed wc can no longer be read.
    wb.changes = 0;
    child.GetTransform().SetLocalScale(Vector3(5.f));
    EXPECT_EQ(wb.changes, 0);
    EXPECT_EQ(child.GetTransform().LocalScale(), Vector3(5.f));
}
