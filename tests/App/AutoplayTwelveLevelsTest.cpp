// racer --headless --autoplay --levels 12 --trace FILE against the bot, end to end: every race
// ends with "levelEnd", a win moves to the next level and a loss replays it, each win after level 1
// runs the bonus stretch for 20 + 10 coins per wall passed (the trace's reward and the SDK's
// game-finished score agree), and the rating the races leave in elo.dat is the one the results
// give by the rating's rules.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

using AppTesting::Outcome;

namespace
{
std::vector<nlohmann::json> JsonLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct Race
{
    int level = 0;
    bool won = false;
    int walls = 0;
    int reward = -1; // none shown
    bool finishMode = false;
    std::string firstAcross;
};

// The rating after `results` (oldest first), from a new player's 0.5, kept as five at most.
float Rating(const std::vector<bool>& results, std::deque<bool>& kept)
{
    float elo = 0.5f;
    for (bool win : results)
    {
        kept.push_back(win);
        if (kept.size() > 5)
            kept.pop_front();
        const float r = float(std::count(kept.begin(), kept.end(), true)) / float(kept.size());
        if (r >= 1.f && win)
            elo += 0.2f;
        else if (r > 0.6f && win)
            elo += 0.1f;
        else if (r < 0.1f && !win)
            elo -= 0.2f;
        else if (r < 0.5f && !win)
            elo -= 0.1f;
        elo = std::clamp(elo, 0.f, 1.f);
    }
    return elo;
}
} // namespace

TEST(AutoplayTwelveLevels, EveryRaceEndsWinsRunTheBonusStretchForTheirRewardAndLossesMoveTheRating)
{
    TempDir dir;
    const std::string trace = dir.File("trace.jsonl");
    const Outcome run = AppTesting::Racer("--headless --autoplay --seed 1 --levels 12 --data-dir " +
                                          dir.Path() + " --trace " + trace);
    ASSERT_EQ(run.code, 0) << run.output;

    std::vector<Race> races(1);
    for (const nlohmann::json& line : JsonLines(trace))
    {
        const std::string event = line["event"];
        Race& race = races.back();
        if (event == "wallPass")
            ++race.walls;
        else if (event == "state" && line["value"] == "FinishMode")
            race.finishMode = true;
        else if (event == "finishLine" && race.firstAcross.empty())
            race.firstAcross = line["who"];
        else if (event == "reward")
            races[races.size() - 2].reward = line["coins"];
        else if (event == "levelEnd")
        {
            race.level = line["level"];
            race.won = line["won"];
            races.emplace_back();
        }
    }
    races.pop_back(); // after the last end
    ASSERT_EQ(races.size(), 12u) << run.output;

    const std::vector<nlohmann::json> sdk = JsonLines(dir.File("sdk-events.jsonl"));
    std::vector<nlohmann::json> finished;
    for (const nlohmann::json& call : sdk)
        if (call["event"] == "GameFinished")
            finished.push_back(call);
    ASSERT_EQ(finished.size(), races.size());

    std::vector<bool> scored;
    int expectedLevel = 1;
    for (size_t i = 0; i < races.size(); ++i)
    {
        const Race& race = races[i];
        SCOPED_TRACE("race " + std::to_string(i + 1) + ", level " + std::to_string(race.level));
        EXPECT_EQ(race.level, expectedLevel) << "a win moves on, a loss replays";
        EXPECT_EQ(race.firstAcross, race.won ? "player" : "opponent");
        char level[8];
        std::snprintf(level, sizeof level, "%05d", race.level);
        EXPECT_EQ(finished[i]["level"], level);
        EXPECT_EQ(finished[i]["levelComplete"], race.won);
        if (race.won)
        {
            // Level 1 has no bonus stretch.
            EXPECT_EQ(race.finishMode, race.level > 1);
            EXPECT_EQ(race.reward, 20 + 10 * race.walls);
            EXPECT_EQ(finished[i]["score"], float(race.walls));
        }
        else
        {
            EXPECT_EQ(race.reward, -1);
            EXPECT_EQ(finished[i]["score"], 0.f);
        }
        if (race.level > 1)
            scored.push_back(race.won);
        expectedLevel = race.won ? race.level + 1 : race.level;
    }
    const long wins = std::count(scored.begin(), scored.end(), true);
    EXPECT_GT(wins, 0) << "no bonus stretch was run";
    EXPECT_LT(wins, long(scored.size())) << "the bot never won";

    std::deque<bool> kept;
    const float elo = Rating(scored, kept);
    const Outcome shown =
        AppTesting::Run(std::string(RACER_BIN_DIR) + "/App/racer-save show " + dir.File("elo.dat"));
    ASSERT_EQ(shown.code, 0) << shown.output;
    const nlohmann::json record = nlohmann::json::parse(shown.output);
    EXPECT_EQ(record["listOfWin"], nlohmann::json(std::vector<bool>(kept.begin(), kept.end())));
    EXPECT_NEAR(record["elo"].get<float>(), elo, 1e-5f);
}
