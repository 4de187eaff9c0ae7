/*
 * Raises a bool channel with no listener and then with two, whose log entries show the order of
 * the calls and the value passed, and checks that a fresh GlobalFloat holds zero.
 */
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GlobalFloat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GeneralEvent, RaisingReachesListenersInOrderAndEmptyRaiseIsHarmless)
{
    BoolEvent channel;
    channel.EventGeneral.Invoke(true); // no listener: nothing happens
    std::vector<std::string> seen;
    // Only the addresses matter: they key the two listeners.
    int keyA = 0, keyB = 0;
    channel.EventGeneral.Add({&keyA, [&](bool v) { seen.push_back(std::string("a") + (v ? "1" : "0")); }});
    channel.EventGeneral.Add({&keyB, [&](bool v) { seen.push_back(std::string("b") + (v ? "1" : "0")); }});
    channel.EventGeneral.Invoke(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b0"}));

    GlobalFloat length;
    EXPECT_EQ(length.Value, 0.f);
}
