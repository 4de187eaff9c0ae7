/*
 * Checks the log that LocalSdk writes when its config names a file: one JSON object per line,
 * holding the event, the SDK's time and the arguments. The fixture supplies a config with short
 * delays and a path in a temporary directory, then reads the file back as parsed lines. The tests
 * drive the SDK with calls and Update steps and compare the lines with what was done. They also
 * cover an existing log, text that is not valid UTF-8, a path that cannot be opened and an empty
 * path.
 */
#include "Platform/Core/Log.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Platform::Sdk
{
namespace
{
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so each one starts with its own directory and no
// log file.
class LocalSdkEventsLog : public testing::Test
{
protected:
    LocalSdkConfig Config() const
    {
        LocalSdkConfig config;
        // The delays are halves and whole seconds, which doubles hold exactly, so the times in the
        // log can be worked out: init at 0.5, first video loaded at 1.0.
        config.initDelaySeconds = 0.5;
        config.cohortName = "CohortC";
        config.rewardedVideoLoadSeconds = 0.5;
        config.rewardedVideoSeconds = 1.0;
        config.eventsLogPath = m_path;
        return config;
    }

    std::vector<nlohmann::json> ReadLines() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream in(m_path);
        std::string text;
        while (std::getline(in, text))
        {
            // The last argument turns exceptions off. A bad line then comes back as a discarded
            // value, and the check below can print its text.
            nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
            EXPECT_FALSE(line.is_discarded()) << "not JSON: " << text;
            lines.push_back(line);
        }
        return lines;
    }

    // Keeps file order, so element 0 is the first such event. Callers use at(0), which throws and
    // fails the test when the event was never logged.
    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines,
                                             const std::string& event)
    {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.value("event", "") == event)
                found.push_back(line);
        return found;
    }

    // Must stay above m_path: members are initialised in declaration order and m_path is built
    // from the directory.
    TempDir m_dir;
    std::string m_path = m_dir.File("sdk-events.jsonl");
};

TEST_F(LocalSdkEventsLog, EveryCallIsOneLineWithItsArguments)
{
    {
        // The SDK is gone before the file is read, so the exact list of events below also shows
        // that destroying it adds no line.
        LocalSdk sdk(Config());
        sdk.SetInterstitialDisplayConditions(10, 10, 1, -1);
        sdk.ShowBanner(nullptr);
        sdk.ShowConsentBanner();
        // Brings the clock to 0.5, the init delay, which logs InitFinished before the next call.
        sdk.Update(0.5);
        EXPECT_EQ(sdk.CohortName(), "CohortC");
        sdk.GameStarted("00012");
        // At 0.5 s the first delay of 10 s has not passed, so the show is refused. The refusal is
        // logged too, with its reason.
        sdk.ShowInterstitial(nullptr, false, "FS_EndGame");
        sdk.GameFinished(true, 15.0f, "00012");
        sdk.DesignEvent("Ads:RV:Multi");
        // The clock reaches 1.0 and the video is loaded, giving the first
        // RewardedVideoAvailability line. The second follows the show, which makes the video
        // unavailable again.
        sdk.Update(0.5);
        sdk.ShowRewardedVideo([](bool) {}, "RvButtonMultiplier");
        // The one-second video ends at 2.0. The next would need another 0.5 s to load, so no third
        // availability line appears.
        sdk.Update(1.0);
        sdk.QueryConsentApplies([](bool) {});
        sdk.OpenConsentSettings(nullptr);
    }

    const auto lines = ReadLines();
    std::vector<std::string> events;
    for (const auto& line : lines)
    {
        // The key is tested first because reading a missing key from a const JSON object is not
        // allowed.
        ASSERT_TRUE(line.contains("time") && line["time"].is_number()) << line.dump();
        events.push_back(line.value("event", "?"));
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"SetInterstitialDisplayConditions", "ShowBanner", "ShowConsentBanner",
                                        "InitFinished", "CohortName", "GameStarted", "ShowInterstitial",
                                        "GameFinished", "DesignEvent", "RewardedVideoAvailability",
                                        "ShowRewardedVideo", "RewardedVideoAvailability",
                                        "RewardedVideoEnded", "QueryConsentApplies", "OpenConsentSettings"}));

    const auto conditions = Named(lines, "SetInterstitialDisplayConditions").at(0);
    EXPECT_EQ(conditions["secondsBeforeFirst"], 10);
    EXPECT_EQ(conditions["secondsBetween"], 10);
    EXPECT_EQ(conditions["gamesBetween"], 1);
    EXPECT_EQ(conditions["secondsAfterRewardedVideo"], -1);

    const auto interstitial = Named(lines, "ShowInterstitial").at(0);
    EXPECT_EQ(interstitial["placement"], "FS_EndGame");
    EXPECT_EQ(interstitial["ignoreConditions"], false);
    EXPECT_EQ(interstitial["hasCallback"], false);
    EXPECT_EQ(interstitial["shown"], false);
    EXPECT_EQ(interstitial["reason"], "beforeFirstDelay");
    EXPECT_DOUBLE_EQ(interstitial["time"].get<double>(), 0.5);

    EXPECT_EQ(Named(lines, "GameStarted").at(0)["level"], "00012");
    const auto finished = Named(lines, "GameFinished").at(0);
    EXPECT_EQ(finished["levelComplete"], true);
    EXPECT_DOUBLE_EQ(finished["score"].get<double>(), 15.0);
    EXPECT_EQ(finished["level"], "00012");
    EXPECT_EQ(Named(lines, "DesignEvent").at(0)["name"], "Ads:RV:Multi");
    EXPECT_EQ(Named(lines, "CohortName").at(0)["cohort"], "CohortC");
    EXPECT_EQ(Named(lines, "ShowRewardedVideo").at(0)["placement"], "RvButtonMultiplier");
    EXPECT_EQ(Named(lines, "ShowRewardedVideo").at(0)["shown"], true);
    const auto ended = Named(lines, "RewardedVideoEnded").at(0);
    EXPECT_EQ(ended["placement"], "RvButtonMultiplier");
    EXPECT_EQ(ended["completed"], true);
    EXPECT_DOUBLE_EQ(ended["time"].get<double>(), 2.0);
}

TEST_F(LocalSdkEventsLog, LinesAreOnDiskBeforeTheSdkGoesAway)
{
    LocalSdk sdk(Config());
    sdk.DesignEvent("Ads:RV:Start");
    // The SDK is still alive here, so the line must already have been flushed and cannot wait for
    // the destructor.
    const auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Ads:RV:Start");
}

TEST_F(LocalSdkEventsLog, AppendsToAnExistingLog)
{
    {
        // The block closes the stream, so the earlier line is complete before the SDK opens the
        // same file.
        std::ofstream earlier(m_path);
        earlier << "{\"event\":\"Earlier\",\"time\":0}\n";
    }
    LocalSdk sdk(Config());
    sdk.GameStarted("00001");
    const auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Earlier");
    EXPECT_EQ(lines[1]["event"], "GameStarted");
}

TEST_F(LocalSdkEventsLog, InvalidTextStillGivesValidJson)
{
    LocalSdk sdk(Config());
    // The bytes ff and fe cannot occur in UTF-8, and the quote and newline need escaping. An
    // unescaped newline would split the event in two and break the line count. Only the valid part
    // of the text is compared, so what replaces the bad bytes is left open.
    sdk.DesignEvent(std::string("bad\xff\xfe") + "\"quote\nline");
    const auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0]["name"].get<std::string>().find("\"quote\nline"), std::string::npos);
}

TEST_F(LocalSdkEventsLog, UnopenableLogIsReportedOnceAndTheSdkKeepsWorking)
{
    // Capturing starts before the SDK is built, so a message from its constructor would be counted
    // as well.
    Log::Capture capture;
    LocalSdkConfig config = Config();
    // The directory is never created, and opening a file stream does not create one, so the log
    // cannot be opened.
    config.eventsLogPath = m_dir.File("missing-dir/sdk-events.jsonl");
    LocalSdk sdk(config);

    bool told = false;
    bool completed = false;
    sdk.SubscribeInitFinished([&] { told = true; });
    // Several events in a row show that the failure is not reported again for each write.
    for (int i = 0; i < 5; ++i)
        sdk.DesignEvent("Ads:RV:Other");
    // Two steps of one second cover the init and the load of the first video, so the show below
    // really plays. The third step runs it to its end.
    sdk.Update(1.0);
    sdk.Update(1.0);
    sdk.ShowRewardedVideo([&](bool watched) { completed = watched; }, "RvButtonSkip");
    sdk.Update(1.0);

    EXPECT_TRUE(told);
    EXPECT_TRUE(completed);
    EXPECT_EQ(capture.Count("sdk-events.jsonl"), 1u);
    EXPECT_FALSE(fs::exists(config.eventsLogPath));
}

TEST_F(LocalSdkEventsLog, EmptyPathRecordsNothingAndSaysNothing)
{
    Log::Capture capture;
    LocalSdkConfig config = Config();
    config.eventsLogPath.clear();
    LocalSdk sdk(config);
    sdk.DesignEvent("Ads:RV:Other");
    sdk.Update(1.0);
    EXPECT_TRUE(capture.Lines().empty());
    // The fixture's usual path must stay unused too: clearing the config may not fall back to some
    // other file.
    EXPECT_FALSE(fs::exists(m_path));
}
} // namespace
} // namespace Platform::Sdk
