/*
 * Checks when InterstitialPacing lets an interstitial be shown. A table gives the conditions, the
 * recorded history, the time and the expected verdict, and one parameterised test replays each row
 * on a new object before calling Check. Two separate tests cover state that changes over several
 * shows: the game count and the start of the interval. Times are plain numbers passed in by the
 * test, so nothing waits on a real clock.
 */
#include "Platform/Sdk/InterstitialPacing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace Platform::Sdk
{
namespace
{
// One row of the table. An empty optional means the event never happened and its Record call is
// skipped, which is different from an event at time 0.
struct PacingCase
{
    const char* name;
    InterstitialConditions conditions;
    std::optional<double> lastShownAt;
    // Games finished after lastShownAt. When that is empty, they are simply the games finished so
    // far.
    int gamesSinceShown;
    std::optional<double> rewardedVideoEndedAt;
    double now;
    InterstitialVerdict expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const PacingCase& c, std::ostream* out)
{
    *out << c.name;
}

// A negative limit turns its rule off. Zero is different: the rule stays on but is met at once, as
// the "zero games needed" row shows.
constexpr double Off = -1.0;

// The four conditions are, in order, the delay before the first interstitial, the interval between
// two, the games between two, and the delay after a rewarded video. Limits are inclusive: with an
// interval of 10 and one shown at 20.0, 29.5 is still within the interval and 30.0 is not.
// Interval and games rules need an earlier interstitial, while the first delay applies only
// without one. The last row breaks both the interval and the games rule, and so fixes which
// verdict wins.
const PacingCase Cases[] = {
    {"all rules off", {Off, Off, -1, Off}, std::nullopt, 0, std::nullopt, 0.0, InterstitialVerdict::Shown},
    {"before first delay",
     {10, Off, -1, Off},
     std::nullopt,
     0,
     std::nullopt,
     9.5,
     InterstitialVerdict::BeforeFirstDelay},
    {"first delay reached",
     {10, Off, -1, Off},
     std::nullopt,
     0,
     std::nullopt,
     10.0,
     InterstitialVerdict::Shown},
    {"first delay off", {Off, Off, -1, Off}, std::nullopt, 0, std::nullopt, 0.5, InterstitialVerdict::Shown},
    {"first delay only before the first",
     {100, Off, -1, Off},
     2.0,
     0,
     std::nullopt,
     3.0,
     InterstitialVerdict::Shown},
    {"within interval", {Off, 10, -1, Off}, 20.0, 0, std::nullopt, 29.5, InterstitialVerdict::WithinInterval},
    {"interval elapsed", {Off, 10, -1, Off}, 20.0, 0, std::nullopt, 30.0, InterstitialVerdict::Shown},
    {"interval off", {Off, Off, -1, Off}, 20.0, 0, std::nullopt, 20.0, InterstitialVerdict::Shown},
    {"interval needs a previous one",
     {Off, 10, -1, Off},
     std::nullopt,
     0,
     std::nullopt,
     1.0,
     InterstitialVerdict::Shown},
    {"no game since the last",
     {Off, Off, 1, Off},
     5.0,
     0,
     std::nullopt,
     50.0,
     InterstitialVerdict::TooFewGames},
    {"one game since the last", {Off, Off, 1, Off}, 5.0, 1, std::nullopt, 50.0, InterstitialVerdict::Shown},
    {"two games needed, one played",
     {Off, Off, 2, Off},
     5.0,
     1,
     std::nullopt,
     50.0,
     InterstitialVerdict::TooFewGames},
    {"zero games needed", {Off, Off, 0, Off}, 5.0, 0, std::nullopt, 50.0, InterstitialVerdict::Shown},
    {"games rule off", {Off, Off, -1, Off}, 5.0, 0, std::nullopt, 50.0, InterstitialVerdict::Shown},
    {"games rule needs a previous one",
     {Off, Off, 3, Off},
     std::nullopt,
     0,
     std::nullopt,
     1.0,
     InterstitialVerdict::Shown},
    {"soon after a rewarded video",
     {Off, Off, -1, 5},
     std::nullopt,
     0,
     100.0,
     104.5,
     InterstitialVerdict::AfterRewardedVideo},
    {"long enough after a rewarded video",
     {Off, Off, -1, 5},
     std::nullopt,
     0,
     100.0,
     105.0,
     InterstitialVerdict::Shown},
    {"rewarded-video rule off",
     {Off, Off, -1, Off},
     std::nullopt,
     0,
     100.0,
     100.0,
     InterstitialVerdict::Shown},
    {"no rewarded video yet",
     {Off, Off, -1, 5},
     std::nullopt,
     0,
     std::nullopt,
     0.0,
     InterstitialVerdict::Shown},
    {"interval checked before games",
     {Off, 10, 1, Off},
     20.0,
     0,
     std::nullopt,
     25.0,
     InterstitialVerdict::WithinInterval},
};

class InterstitialPacingRules : public testing::TestWithParam<PacingCase>
{
};

TEST_P(InterstitialPacingRules, VerdictFollowsTheRulesThatAreOn)
{
    const PacingCase& c = GetParam();
    InterstitialPacing pacing;
    pacing.SetConditions(c.conditions);
    // The show must be recorded before the games, because recording a show sets the game count
    // back to zero.
    if (c.lastShownAt)
        pacing.RecordInterstitialShown(*c.lastShownAt);
    for (int i = 0; i < c.gamesSinceShown; ++i)
        pacing.RecordGameFinished();
    if (c.rewardedVideoEndedAt)
        pacing.RecordRewardedVideoEnded(*c.rewardedVideoEndedAt);

    // The streamed part is evaluated only on a mismatch, so the second Check serves the message
    // alone.
    EXPECT_EQ(pacing.Check(c.now), c.expected) << c.name << ": got " << ToString(pacing.Check(c.now));
}

INSTANTIATE_TEST_SUITE_P(Table, InterstitialPacingRules, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PacingCase>& param)
                         {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "rewarded-video rule off" becomes
                             // "rewarded_video_rule_off", so a new row's name must still differ
                             // after the replacement.
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(InterstitialPacing, ShowingOneRestartsTheGameCount)
{
    InterstitialPacing pacing;
    pacing.SetConditions({Off, Off, 1, Off});
    pacing.RecordInterstitialShown(0.0);
    pacing.RecordGameFinished();
    // One game has been finished and one is needed, so showing is allowed. Without this step the
    // refusal below could have another cause.
    ASSERT_EQ(pacing.Check(1.0), InterstitialVerdict::Shown);

    pacing.RecordInterstitialShown(1.0);
    EXPECT_EQ(pacing.GamesSinceInterstitial(), 0);
    EXPECT_EQ(pacing.Check(2.0), InterstitialVerdict::TooFewGames);
}

TEST(InterstitialPacing, IntervalCountsFromTheLatestShown)
{
    InterstitialPacing pacing;
    pacing.SetConditions({Off, 10, -1, Off});
    pacing.RecordInterstitialShown(0.0);
    pacing.RecordInterstitialShown(15.0);
    // Counted from the first show, 20 units would have passed and this would be allowed. Counted
    // from the latest, at 15, only 5 have, and the full 10 are reached at 25.
    EXPECT_EQ(pacing.Check(20.0), InterstitialVerdict::WithinInterval);
    EXPECT_EQ(pacing.Check(25.0), InterstitialVerdict::Shown);
}
} // namespace
} // namespace Platform::Sdk
