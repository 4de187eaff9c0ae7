/*
 * Checks how a singleton component is looked up: Instance finds one in the world, keeps it, warns
 * when there are two, and looks again once the kept one is destroyed.
 */
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
class TestManager : public Quenlo::Pattern::SingletonMB<TestManager>
{
public:
    // Must be set before the component is destroyed, as the hook below writes through it.
    int* counter = nullptr;

protected:
    void OnDestroySpecific() override { ++*counter; }
};
} // namespace

TEST(SingletonMB, FindsCachesWarnsOnDuplicatesAndForgetsDestroyed)
{
    World world;
    // Finding nothing is not remembered: a later call still finds the manager added afterwards.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    int destroyed = 0;
    GameObject& first = GameObject::Create("first");
    first.AddComponent<TestManager>().counter = &destroyed;
    GameObject& second = GameObject::Create("second");
    auto& other = second.AddComponent<TestManager>();
    other.counter = &destroyed;
    {
        Log::Capture log;
        EXPECT_EQ(&TestManager::Instance()->GetGameObject(), &first);
        EXPECT_TRUE(log.Contains("There is more than one manager of this type in this scene : TestManager"));
        log.Clear();
        TestManager::Instance(); // cached: no new lookup, no warning
        EXPECT_TRUE(log.Lines().empty());
    }
    TestManager::SetActive(false);
    EXPECT_FALSE(first.ActiveSelf());
    world.DestroyImmediate(&first);
    EXPECT_EQ(destroyed, 1);
    // The duplicate takes over once the first manager is gone.
    EXPECT_EQ(TestManager::Instance(), &other);
    world.ApplicationQuit();
    EXPECT_TRUE(TestManager::IsQuitting());
}
