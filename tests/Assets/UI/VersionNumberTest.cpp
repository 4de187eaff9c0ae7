// Versions of three dot-separated numbers: each piece parsed on its own, 0 where one is missing
// or is not a number, and the text rebuilt from the numbers.
#include "Assets/scripts/UI/VersionNumber.h"

#include <gtest/gtest.h>

#include <string>

TEST(VersionNumber, ParsesEachPieceAndGivesZeroForAMissingOrBadOne)
{
    struct Case
    {
        std::string text;
        int major, minor, maintenance;
        std::string version;
    };
    const Case cases[] = {
        {"4.8.2", 4, 8, 2, "4.8.2"},           {"1.2", 1, 2, 0, "1.2.0"},
        {"a.3.4", 0, 3, 4, "0.3.4"},           {"", 0, 0, 0, "0.0.0"},
        {"10.0.31", 10, 0, 31, "10.0.31"},     {"7..9", 7, 0, 9, "7.0.9"},
        {"1.2.3.4", 1, 2, 3, "1.2.3"},         {"2.5b.1", 2, 0, 1, "2.0.1"},
        {"99999999999.1.1", 0, 1, 1, "0.1.1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const VersionNumber version(c.text);
        EXPECT_EQ(version.Major(), c.major);
        EXPECT_EQ(version.Minor(), c.minor);
        EXPECT_EQ(version.Maintenance(), c.maintenance);
        EXPECT_EQ(version.Version(), c.version);
    }
}
