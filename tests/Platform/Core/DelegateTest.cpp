/*
 * Exercises a list of callbacks that are called in the order they were added and removed by
 * equality with an entry. Listener writes its name and the value it got to a shared log, so one
 * comparison shows both who was called and in what order.
 */
#include "Platform/Core/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

namespace
{
struct Listener
{
    std::vector<std::string>* log;
    std::string name;
    Delegate<int>* list = nullptr;
    void On(int v) { log->push_back(name + std::to_string(v)); }
    // Removes itself while the list is being invoked, so list must be set before this is called.
    void OnAndLeave(int v)
    {
        log->push_back(name + std::to_string(v));
        list->Remove(this, &Listener::OnAndLeave);
    }
};
} // namespace

TEST(Delegate, OrderDuplicatesAndLastEqualRemoval)
{
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Delegate<int> d;
    d.Add(&a, &Listener::On);
    d.Add(&b, &Listener::On);
    d.Add(&a, &Listener::On);
    d.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    log.clear();
    EXPECT_TRUE(d.Remove(&a, &Listener::On)); // the last "a" goes, the first stays before b
    d.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
    EXPECT_FALSE(d.Remove(&b, &Listener::OnAndLeave)); // other member: not equal
    EXPECT_EQ(d.Count(), 2u);
}

TEST(Delegate, RemovalDuringInvocationDoesNotDisturbThatCall)
{
    std::vector<std::string> log;
    Delegate<int> d;
    Listener a{&log, "a", &d}, b{&log, "b", &d};
    d.Add(&a, &Listener::OnAndLeave);
    d.Add(&b, &Listener::On);
    d.Invoke(1);
    d.Invoke(2);
    // b is still called in the first round although a left during it; the second round reaches b
    // alone.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Delegate, EmptyInvokeAndKeyedCallables)
{
    Delegate<> empty;
    empty.Invoke(); // nothing to call
    EXPECT_TRUE(empty.Empty());

    int calls = 0;
    int key = 0;
    Delegate<> d;
    d.Add(Delegate<>::Entry(&key, [&] { ++calls; }));
    d.Add(Delegate<>::Entry(&key, [&] { calls += 10; }));
    d.Invoke();
    EXPECT_EQ(calls, 11);
    // Entries compare by key, so an empty callable is enough to find one. The later entry goes,
    // leaving the one that adds 1: 11 + 1 = 12.
    d.Remove(Delegate<>::Entry(&key, {}));
    d.Invoke();
    EXPECT_EQ(calls, 12);
}
