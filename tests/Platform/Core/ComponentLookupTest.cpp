// GetComponent and friends answer from each object's lookup table: the answers must be those of
// a plain search over the components in the order added, through every kind of base (a component
// base class, an interface beside Component), and follow every add and removal.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

namespace
{
// Does not derive from Component, so a component that has it as a second base is reached as a
// Named by casting across the object, not down the Component chain.
struct Named
{
    virtual ~Named() = default;
    virtual int Number() const = 0;
};
struct Shape : Component
{
};
// One component that answers to two unrelated bases. Its Named part lies at another address than
// its Component part, so expected pointers are converted to Named* before they are compared.
struct Square final : Shape, Named
{
    explicit Square(int n = 0) : number(n) {}
    int Number() const override { return number; }
    int number;
};
// Has no Named base, so a search for Named must pass over it while one for Shape finds it.
struct Circle final : Shape
{
};
struct Label final : Component, Named
{
    explicit Label(int n = 0) : number(n) {}
    int Number() const override { return number; }
    int number;
};

// Turns the Named components into their numbers in the order the lookup returned them, so one list
// checks both which were found and their order.
std::vector<int> Numbers(const GameObject& object)
{
    std::vector<Named*> found;
    object.GetComponents(found);
    std::vector<int> out;
    for (const Named* n : found)
        out.push_back(n->Number());
    return out;
}
} // namespace

TEST(ComponentLookup, FindsEachTypeThroughItsBasesInTheOrderAdded)
{
    World world;
    GameObject& o = GameObject::Create("O");
    Square& first = o.AddComponent<Square>(1);
    Circle& circle = o.AddComponent<Circle>();
    Label& label = o.AddComponent<Label>(2);
    Square& second = o.AddComponent<Square>(3);

    const struct
    {
        const char* what;
        Component* got;
        Component* expected;
    } cases[] = {
        {"Square", o.GetComponent<Square>(), &first},
        {"Circle", o.GetComponent<Circle>(), &circle},
        {"Label", o.GetComponent<Label>(), &label},
        {"Shape (a base)", o.GetComponent<Shape>(), &first},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // An interface beside Component is reached by a cross-cast, with the pointer adjusted.
    EXPECT_EQ(o.GetComponent<Named>(), static_cast<Named*>(&first));
    EXPECT_EQ(Numbers(o), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&first, &circle, &second}));
    EXPECT_EQ(GameObject::Create("Empty").GetComponent<Named>(), nullptr);
}

TEST(ComponentLookup, FollowsComponentsAddedAndRemovedAfterALookup)
{
    World world;
    GameObject& o = GameObject::Create("O");
    // Asking before anything is added makes the first answer a miss, which the adds below must
    // replace.
    EXPECT_EQ(o.GetComponent<Named>(), nullptr);
    EXPECT_TRUE(Numbers(o).empty());

    Label& label = o.AddComponent<Label>(7);
    EXPECT_EQ(o.GetComponent<Named>(), static_cast<Named*>(&label));
    Square& square = o.AddComponent<Square>(8);
    EXPECT_EQ(Numbers(o), (std::vector<int>{7, 8}));
    EXPECT_EQ(o.GetComponent<Shape>(), &square);

    // Takes effect at once, so the first Named moves on from label to square without a frame in
    // between.
    world.DestroyImmediate(&label);
    EXPECT_EQ(o.GetComponent<Label>(), nullptr);
    EXPECT_EQ(o.GetComponent<Named>(), static_cast<Named*>(&square));
    EXPECT_EQ(Numbers(o), (std::vector<int>{8}));

    // Destroyed at the frame's end: found until then, gone after.
    world.Destroy(&square);
    EXPECT_EQ(o.GetComponent<Shape>(), &square);
    world.Tick();
    EXPECT_EQ(o.GetComponent<Shape>(), nullptr);
    EXPECT_TRUE(Numbers(o).empty());
}

TEST(ComponentLookup, ChildrenAndParentsAreSearchedThroughTheirOwnTables)
{
    World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    GameObject& grandchild = GameObject::Create("Grandchild", &child.GetTransform());
    Label& top = root.AddComponent<Label>(1);
    Square& middle = child.AddComponent<Square>(2);
    Label& bottom = grandchild.AddComponent<Label>(3);

    // Upward searches start at the object itself: the grandchild's own Label is found before the
    // root's, while its Square comes from one level up.
    EXPECT_EQ(grandchild.GetComponentInParent<Square>(), &middle);
    EXPECT_EQ(grandchild.GetComponentInParent<Label>(), &bottom);
    EXPECT_EQ(root.GetComponentInChildren<Square>(), &middle);
    EXPECT_EQ(root.GetComponentsInChildren<Named>(),
              (std::vector<Named*>{static_cast<Named*>(&top), static_cast<Named*>(&middle),
                                   static_cast<Named*>(&bottom)}));
    // Switching off the child hides its whole branch, so the grandchild drops out too and only the
    // root's label is left; passing true brings back all three.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Named>(), (std::vector<Named*>{static_cast<Named*>(&top)}));
    EXPECT_EQ(root.GetComponentsInChildren<Named>(true).size(), 3u);
}
