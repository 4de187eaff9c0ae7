// racer --headless --autoplay end to end, from a new player: every won level counts one towards
// the first locked ball (Ball Lava, due at level 5: five levels from level 1) on the pop-up the
// finger closes, and the fifth win grants it, as racer-save show-meta reads it back. A lost level
// is replayed and counts nothing, so the runs go on until five levels are won.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

using AppTesting::Outcome;

namespace
{
constexpr int BallLava = 201;
constexpr int Need = 5;

int Count(const std::string& text, const std::string& what)
{
    int found = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++found;
    return found;
}

bool Owned(const std::string& dir, int id)
{
    const Outcome shown = AppTesting::Run(std::string(RACER_BIN_DIR) + "/App/racer-save show-meta " + dir);
    EXPECT_EQ(shown.code, 0) << shown.output;
    const nlohmann::json meta = nlohmann::json::parse(shown.output);
    for (const nlohmann::json& skin : meta["ownedSkins"])
        if (skin["id"] == id)
            return true;
    return false;
}

// The record the settings file holds, as "id current max".
std::string Stored(const std::string& dir)
{
    std::ifstream file(dir + "/settings.json");
    const nlohmann::json settings = nlohmann::json::parse(file);
    const nlohmann::json record = nlohmann::json::parse(settings.at("SkinUnlockInfoKey").get<std::string>());
    std::ostringstream text;
    text << record["m_IdCollectible"] << " " << record["m_ProgressCurrent"].get<double>() << " "
         << record["m_ProgressMax"].get<double>();
    return text.str();
}
} // namespace

TEST(AutoplaySkinUnlock, FiveWonLevelsFillTheBarAndGrantTheFirstLockedBall)
{
    TempDir dir;
    int wins = 0;
    for (int run = 0; run < 4 && wins < Need; ++run)
    {
        const Outcome played =
            AppTesting::Racer("--headless --autoplay --seed " + std::to_string(run + 1) + " --levels " +
                              std::to_string(Need - wins) + " --data-dir " + dir.Path());
        ASSERT_EQ(played.code, 0) << played.output;
        ASSERT_EQ(Count(played.output, "autoplay: level "), Need - wins)
            << "the pop-up never held a level up";
        wins += Count(played.output, " won ");
        if (wins < Need)
        {
            SCOPED_TRACE("after " + std::to_string(wins) + " wins");
            EXPECT_FALSE(Owned(dir.Path(), BallLava));
            if (wins > 0)
            {
                EXPECT_EQ(Stored(dir.Path()), "201 " + std::to_string(wins) + " 5");
            }
        }
    }
    ASSERT_GE(wins, Need) << "the finger lost too often";
    // Granted in the run of the fifth win, which started below level 5: not by the start-up.
    EXPECT_TRUE(Owned(dir.Path(), BallLava));
    EXPECT_EQ(Stored(dir.Path()), "201 5 5");
}
