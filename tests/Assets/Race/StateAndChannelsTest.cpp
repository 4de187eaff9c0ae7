/*
 * Pins down the rules that other race code leans on: when Fsm tells its listeners and stores the
 * new state, how channels call their listeners, and how SingletonMB finds, caches and forgets its
 * instance. StateListener and TestManager exist to make the order of these steps visible.
 */
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Fsm.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/GlobalFloat.h"

#include <gtest/gtest.h>


using namespace Platform;

namespace
{
struct StateListener
{
    explicit StateListener(Fsm<GameState>* f) : fsm(f) {}
    Fsm<GameState>* fsm;
    std::vector<std::string> log;
    void OnStateChanged(GameState next, GameState previous)
    {
        // Besides both arguments this logs what State() returns during the call, so a test can
        // tell whether the new state was already stored.
        log.push_back(std::to_string(int(previous)) + ">" + std::to_string(int(next)) +
                      " read:" + std::to_string(int(fsm->State())));
    }
    void WriteNested(GameState next, GameState)
    {
        // The check stops the recursion: the nested change calls this listener again with
        // FinishMode, which it ignores.
        if (next == GameState::GameMode)
            fsm->SetState(GameState::FinishMode);
    }
};
} // namespace

TEST(Fsm, NotifiesOnChangeOnlyWithPreviousStateStillCurrent)
{
    Fsm<GameState> fsm(GameState::OffGame);
    StateListener a(&fsm);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.SetState(GameState::GameInit);
    fsm.SetState(GameState::GameMode);
    fsm.SetState(GameState::GameMode); // already current: nobody is told
    // Each read matches the previous state, so listeners run before the new one is stored.
    EXPECT_EQ(a.log, (std::vector<std::string>{"0>1 read:0", "1>2 read:1"}));
    EXPECT_EQ(fsm.State(), GameState::GameMode);
}

TEST(Fsm, DuplicateSubscriptionsAndNestedWriteStoresOuterValueLast)
{
    Fsm<GameState> fsm(GameState::GameInit);
    StateListener a(&fsm);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.Subscribe(&a, &StateListener::OnStateChanged);
    fsm.SetState(GameState::OffGame);
    EXPECT_EQ(a.log.size(), 2u);
    // Equal subscriptions are not merged, and one Unsubscribe removes just one of them: two calls
    // before, one after.
    fsm.Unsubscribe(&a, &StateListener::OnStateChanged);
    a.log.clear();
    fsm.SetState(GameState::GameInit);
    EXPECT_EQ(a.log.size(), 1u);

    Fsm<GameState> nested(GameState::GameInit);
    StateListener writer(&nested);
    nested.Subscribe(&writer, &StateListener::WriteNested);
    // The listener sets FinishMode while this call is still notifying. The outer call stores its
    // own value afterwards, so GameMode wins.
    nested.SetState(GameState::GameMode);
    EXPECT_EQ(nested.State(), GameState::GameMode);
}

TEST(Channels, RaisingReachesListenersInOrderAndEmptyRaiseIsHarmless)
{
    BoolEvent channel;
    channel.EventGeneral.Invoke(true); // no listener: nothing happens
    std::vector<std::string> seen;
    int keyA = 0, keyB = 0;
    // The addresses of keyA and keyB serve as the listeners' keys; their values are not used.
    channel.EventGeneral.Add({&keyA, [&](bool v) { seen.push_back(std::string("a") + (v ? "1" : "0")); }});
    channel.EventGeneral.Add({&keyB, [&](bool v) { seen.push_back(std::string("b") + (v ? "1" : "0")); }});
    channel.EventGeneral.Invoke(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0"}));

    GlobalFloat length;
    EXPECT_EQ(length.Value, 0.f);
}

namespace
{
class TestManager : public Quenlo::Pattern::SingletonMB<TestManager>
{
public:
    int* counter = nullptr;

protected:
    // counter must point at an int before the object is destroyed.
    void OnDestroySpecific() override { ++*counter; }
};
} // namespace

TEST(SingletonMB, FindsCachesWarnsOnDuplicatesAndForgetsDestroyed)
{
    World world;
    // Finding nothing gives null and is not remembered, since the lookup below succeeds once
    // managers exist.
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
        // Cleared so that the warning from the first lookup cannot be mistaken for a new one.
        log.Clear();
        TestManager::Instance(); // cached: no new lookup, no warning
        EXPECT_TRUE(log.Lines().empty());
    }
    TestManager::SetActive(false);
    EXPECT_FALSE(first.ActiveSelf());
    world.DestroyImmediate(&first);
    EXPECT_EQ(destroyed, 1);
    // Destroying the cached manager drops it from the cache, so the next lookup finds the second
    // one. The count of 1 shows that only the first has run its hook.
    EXPECT_EQ(TestManager::Instance(), &other);
    world.ApplicationQuit();
    EXPECT_TRUE(TestManager::IsQuitting());
}
