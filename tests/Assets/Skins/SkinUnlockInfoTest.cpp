// The record of the progress towards the next skin: its share done, its text, and its JSON form
// read back whole, with left-out members at their defaults and anything else refused.
#include "Assets/scripts/Skins/SkinUnlockInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// A count past the need gives 1 and a negative one gives 0: 6 of 5 is 1, -1 of 5 is 0.
TEST(SkinUnlockInfo, TheShareDoneIsTheCountOverTheNeedKeptWithinZeroAndOne)
{
    struct Case
    {
        double current, max;
        float share;
    };
    const Case cases[] = {{0, 5, 0.f}, {2, 5, 0.4f}, {5, 5, 1.f},
                          {6, 5, 1.f}, {-1, 5, 0.f}, {1, 3, 1.f / 3.f}};
    for (const Case& c : cases)
    {
        SkinUnlockInfo info;
        info.m_ProgressCurrent = c.current;
        info.m_ProgressMax = c.max;
        EXPECT_FLOAT_EQ(info.Progress01(), c.share) << c.current << " / " << c.max;
    }
    // A fresh record has id -1, nothing done and a need of 5, and its text shows decimals only
    // where there are some.
    SkinUnlockInfo info;
    EXPECT_EQ(info.ToString(), "-1 : 0 / 5");
    info.m_IdCollectible = 7;
    info.m_ProgressCurrent = 2.5;
    EXPECT_EQ(info.ToString(), "7 : 2.5 / 5");
}

TEST(SkinUnlockInfo, ItsJsonHoldsTheThreeMembersAndReadsBackAsTheSameRecord)
{
    SkinUnlockInfo info;
    info.m_IdCollectible = 7;
    info.m_ProgressCurrent = 2;
    // The sum is 0.30000000000000004 as a double, so the exact comparison below fails if the
    // writer rounds the number to fewer digits.
    info.m_ProgressMax = 0.1 + 0.2; // no short decimal form
    const nlohmann::json stored = nlohmann::json::parse(info.ToJson());
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored["m_IdCollectible"].is_number_integer());
    const auto read = SkinUnlockInfo::FromJson(info.ToJson());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->m_IdCollectible, 7);
    EXPECT_EQ(read->m_ProgressCurrent, 2.0);
    EXPECT_EQ(read->m_ProgressMax, 0.1 + 0.2);

    // Whole numbers in the text are accepted for the two progress members, although the record
    // keeps them as doubles.
    const auto example =
        SkinUnlockInfo::FromJson(R"({"m_IdCollectible": 7, "m_ProgressCurrent": 2, "m_ProgressMax": 5})");
    ASSERT_TRUE(example.has_value());
    EXPECT_EQ(example->ToString(), "7 : 2 / 5");
}

TEST(SkinUnlockInfo, LeftOutMembersKeepTheirDefaultsAndAnythingElseIsRefused)
{
    struct Case
    {
        const char* text;
        bool reads;
        const char* record; // when it reads
    };
    // Unknown members are ignored, but one bad known member refuses the whole record. 4294967296
    // is 2^32 and would become 0 if cut to 32 bits. Progress values must fit the range of a float,
    // about 3.4028e38, so 3.4e38 reads and 3.5e38 does not. The need must be above zero, since the
    // share divides by it.
    const Case cases[] = {
        {"{}", true, "-1 : 0 / 5"},
        {R"({"m_IdCollectible": 203})", true, "203 : 0 / 5"},
        {R"({"m_ProgressCurrent": 3, "other": "kept out"})", true, "-1 : 3 / 5"},
        {"", false, ""},
        {R"({"m_IdCollectible": 7, "m_Progress)", false, ""},
        {"[7, 2, 5]", false, ""},
        {"5", false, ""},
        {R"({"m_IdCollectible": "7"})", false, ""},
        {R"({"m_IdCollectible": 7.5})", false, ""},
        {R"({"m_IdCollectible": 4294967296})", false, ""},
        {R"({"m_ProgressMax": true})", false, ""},
        {R"({"m_ProgressCurrent": null})", false, ""},
        {R"({"m_ProgressCurrent": 1e39})", false, ""},
        {R"({"m_ProgressCurrent": -1e300, "m_ProgressMax": 1e300})", false, ""},
        {R"({"m_ProgressMax": 3.5e38})", false, ""},
        {R"({"m_ProgressMax": 0})", false, ""},
        {R"({"m_ProgressMax": -5})", false, ""},
        {R"({"m_ProgressCurrent": 3.4e38, "m_ProgressMax": 3.4e38})", true, "-1 : 3.4e+38 / 3.4e+38"},
    };
    for (const Case& c : cases)
    {
        const auto read = SkinUnlockInfo::FromJson(c.text);
        // Stops the test on a mismatch, so the record is only opened when the row expects one.
        ASSERT_EQ(read.has_value(), c.reads) << c.text;
        if (read)
        {
            EXPECT_EQ(read->ToString(), c.record) << c.text;
        }
    }
}
