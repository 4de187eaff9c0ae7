// The rewarded-video offers end to end: the scripted finger takes the multiplier offer after a
// won level 1, the local SDK plays its video, and the reward collected is the multiplied one when
// the video is watched and the plain one when it is closed; the SDK's log names the placement and
// the design event.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace
{
using AppTesting::Outcome;

double Coins(const TempDir& dir)
{
    const Outcome shown =
        AppTesting::Run(std::string(RACER_BIN_DIR) + "/App/racer-save show-meta " + dir.Path());
    const auto meta = nlohmann::json::parse(shown.output, nullptr, false);
    if (meta.is_discarded())
        return -1;
    for (const auto& currency : meta["currencies"])
        if (currency["name"] == "Coins")
            return currency["amount"].get<double>();
    return -1;
}

std::vector<nlohmann::json> Lines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

size_t Count(const std::vector<nlohmann::json>& lines, const nlohmann::json& members)
{
    size_t n = 0;
    for (const auto& line : lines)
    {
        bool all = line.is_object();
        for (const auto& [key, value] : members.items())
            all = all && line.contains(key) && line[key] == value;
        n += all ? 1 : 0;
    }
    return n;
}
} // namespace

TEST(AutoplayOffers, AWatchedMultiplierCreditsTheMultipliedRewardOnceAndAClosedOneThePlainReward)
{
    struct Case
    {
        const char* videos;
        double coins;
        bool watched;
    };
    for (const Case& c : {Case{"watch", 200, true}, Case{"close", 20, false}})
    {
        SCOPED_TRACE(c.videos);
        TempDir dir;
        const Outcome run =
            AppTesting::Racer("--headless --autoplay --levels 1 --cohort Default --autoplay-videos " +
                              std::string(c.videos) + " --data-dir " + dir.Path());
        ASSERT_EQ(run.code, 0) << run.output;
        ASSERT_NE(run.output.find("autoplay: level 1 won"), std::string::npos) << run.output;
        EXPECT_EQ(Coins(dir), c.coins) << "level 1 pays 20, ten times that with the video";

        const auto sdk = Lines(dir.File("sdk-events.jsonl"));
        EXPECT_EQ(
            Count(sdk,
                  {{"event", "ShowRewardedVideo"}, {"placement", "RvButtonMultiplier"}, {"shown", true}}),
            1u);
        EXPECT_EQ(Count(sdk, {{"event", "RewardedVideoEnded"},
                              {"placement", "RvButtonMultiplier"},
                              {"completed", c.watched}}),
                  1u);
        EXPECT_EQ(Count(sdk, {{"event", "DesignEvent"}, {"name", "Ads:RV:Multi"}}), c.watched ? 1u : 0u);
    }
}

// The grey offer still takes the tap and asks; the SDK refuses and nothing is granted.
TEST(AutoplayOffers, WithNoVideoEverReadyATapIsRefusedAndTheRewardIsPlain)
{
    TempDir dir;
    const Outcome run =
        AppTesting::Racer("--headless --autoplay --levels 1 --cohort Default --autoplay-videos watch "
                          "--sdk-video never --data-dir " +
                          dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Coins(dir), 20);
    const auto sdk = Lines(dir.File("sdk-events.jsonl"));
    EXPECT_EQ(Count(sdk, {{"event", "ShowRewardedVideo"}, {"shown", false}, {"reason", "notAvailable"}}), 1u);
    EXPECT_EQ(Count(sdk, {{"event", "ShowRewardedVideo"}, {"shown", true}}), 0u);
    EXPECT_EQ(Count(sdk, {{"event", "DesignEvent"}}), 0u);
}
