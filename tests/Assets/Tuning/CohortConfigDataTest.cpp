/*
 * Checks the cohort table from two sides: the table built into the game, fetched through the asset
 * registry, and short JSON texts handed straight to FromJson. Bad input shows here as a default
 * value plus a line in the log, so each test opens a log capture before it loads and compares both
 * the records and the log.
 */
#include "Assets/scripts/Tuning/CohortConfigData.h"
#include "Assets/Content/GameContent.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

TEST(CohortConfigData, TheAuthoredTableStartsWithTheDefaultsAndHasCohortsThatDiffer)
{
    GameContent::Register();
    // Emptied before the capture opens, so that a load made by an earlier test cannot hide a
    // complaint from this log.
    Platform::AssetRegistry::Clear();
    Platform::Log::Capture log;
    const auto table = CohortConfigData::Authored();
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_GE(table->AllCohort.size(), 3u);
    const CohortData& fallback = table->AllCohort[0];
    EXPECT_EQ(fallback.ABTestingConfig, ABTestingConfig());
    EXPECT_EQ(fallback.BackgroundConfig, BackgroundConfig());
    EXPECT_EQ(fallback.ImproveVisualConfig, ImproveVisualConfig());
    EXPECT_EQ(fallback.RewardedVideoConfig, RewardedVideoConfig());
    for (size_t i = 1; i < table->AllCohort.size(); ++i)
    {
        const CohortData& other = table->AllCohort[i];
        EXPECT_FALSE(other.Name.empty());
        EXPECT_NE(other.Name, fallback.Name);
        // Any of the four records may make the difference (a cohort of rewarded-video switches alone).
        const bool differs = !(other.ABTestingConfig == fallback.ABTestingConfig) ||
                             !(other.BackgroundConfig == fallback.BackgroundConfig) ||
                             !(other.ImproveVisualConfig == fallback.ImproveVisualConfig) ||
                             !(other.RewardedVideoConfig == fallback.RewardedVideoConfig);
        EXPECT_TRUE(differs) << other.Name;
    }
    // Compares the pointers, not the contents, so a second call must hand back the same object.
    EXPECT_EQ(CohortConfigData::Authored(), table); // one shared asset
    Platform::AssetRegistry::Clear();
}

TEST(CohortConfigData, FieldsAreReadOverTheirDefaults)
{
    Platform::Log::Capture log;
    const CohortConfigData table = CohortConfigData::FromJson(R"({"AllCohort": [
        {"Name": "A", "ABTestingConfig": {"fsOnCollect": true, "appRaterMoreFrequent": 3, "unknown": 1},
         "BackgroundConfig": {"nbStepToNextBackground": 7}},
        {"Name": 5, "ABTestingConfig": {"shop": "yes", "appRaterMoreFrequent": 1e20},
         "ImproveVisualConfig": [1, 2]},
        "not a cohort"
    ]})");
    ASSERT_EQ(table.AllCohort.size(), 3u);
    ABTestingConfig expected;
    expected.fsOnCollect = true;
    expected.appRaterMoreFrequent = 3;
    EXPECT_EQ(table.AllCohort[0].Name, "A");
    EXPECT_EQ(table.AllCohort[0].ABTestingConfig, expected);
    EXPECT_EQ(table.AllCohort[0].BackgroundConfig.nbStepToNextBackground, 7);
    EXPECT_TRUE(table.AllCohort[0].BackgroundConfig.isBackgroundUiActive);
    // Wrong types keep the defaults and are reported.
    EXPECT_EQ(table.AllCohort[1].Name, "");
    EXPECT_EQ(table.AllCohort[1].ABTestingConfig, ABTestingConfig());
    EXPECT_EQ(table.AllCohort[1].ImproveVisualConfig, ImproveVisualConfig());
    EXPECT_EQ(table.AllCohort[2].ABTestingConfig, ABTestingConfig());
    // The four are all in the second entry: a number as Name, a text for shop, 1e20 for an integer
    // and an array where a record belongs. The unknown key in the first entry is not counted.
    EXPECT_EQ(log.Count("its default is kept"), 4u);
    EXPECT_TRUE(log.Contains("AllCohort[2] is not an object"));
}

TEST(CohortConfigData, TextThatIsNoTableGivesOneDefaultCohort)
{
    // The texts fail at different depths: two do not parse, two parse but are no object, and two
    // have an AllCohort that is no list or an empty one. In each case entry 0 must exist.
    for (const char* text : {"", "{", "[]", "{\"AllCohort\": {}}", "{\"AllCohort\": []}", "\"x\""})
    {
        Platform::Log::Capture log;
        const CohortConfigData table = CohortConfigData::FromJson(text);
        ASSERT_EQ(table.AllCohort.size(), 1u) << text;
        EXPECT_EQ(table.AllCohort[0].ABTestingConfig, ABTestingConfig());
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
}
