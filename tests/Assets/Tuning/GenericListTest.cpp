/*
 * Checks that the version counter, which Add, RemoveAt and Clear each raise by one, wraps from the
 * largest int32_t to the smallest.
 */
#include "Assets/scripts/Tuning/GenericList.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GenericList, TheVersionWrapsLikeAnUncheckedIntAtTheTopOfItsRange)
{
    constexpr int32_t Top = std::numeric_limits<int32_t>::max();
    GenericList<bool> list = GenericList<bool>::FromStored({true, false, false, false}, 1, Top);
    list.Add(true);
    EXPECT_EQ(list.Version(), std::numeric_limits<int32_t>::min());
    list.RemoveAt(0);
    EXPECT_EQ(list.Version(), std::numeric_limits<int32_t>::min() + 1);
    // Starting from -1, the single step made by Clear lands on 0.
    list = GenericList<bool>::FromStored({true, false, false, false}, 1, -1);
    list.Clear();
    EXPECT_EQ(list.Version(), 0);
}
