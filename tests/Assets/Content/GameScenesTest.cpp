// The main scene's race manager and the level's multiplier walls, as the game builds them.
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Obstacles/Wall.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayerData.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Race/RaceManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

// Starts the game in a test world, checks what the race manager holds against the master's values,
// then follows the crown's anchor once the race runs. The first test does this on levels 1 and 2;
// the second stays on level 2 and moves the player behind and ahead of the bot, so that the lead
// changes hands. In both, the saved level is written before StartGame, and the singletons are
// fetched only after it.
TEST(GameScenes, TheRaceManagerKnowsTheFinishLineAndCrownsTheLeaderOfALaterLevel)
{
    for (int level : {1, 2})
    {
        SCOPED_TRACE(level);
        GameTestWorld game;
        if (level != 1)
        {
            PlayerData data;
            data.level = level;
            // Saved before StartGame so that the game opens on this level; level 1 runs with no
            // save file.
            PlayerDataFile::Save(game.dir.File("kezc9de32XC2.dat"), data);
        }
        ASSERT_TRUE(game.StartGame());
        Master* master = Master::Instance();
        RaceManager* race = RaceManager::Instance();
        ASSERT_NE(race, nullptr);
        EXPECT_FLOAT_EQ(race->m_finishLine, master->playerFinishLineZ);
        EXPECT_EQ(race->m_totalFinalWall, master->wallCounter);
        Platform::GameObject& anchor = race->m_crownTarget.Get()->GetGameObject();
        ASSERT_NE(race->m_crown.Get(), nullptr);
        EXPECT_FALSE(anchor.ActiveSelf());

        // Every multiplier wall of the bonus stretch (from level 2) is breakable, none broken yet.
        const std::vector<Wall*> walls = game.world->FindObjectsOfType<Wall>();
        EXPECT_EQ(int(walls.size()), level == 1 ? 0 : master->wallCounter);
        for (const Wall* wall : walls)
        {
            EXPECT_FALSE(wall->isDestroyed);
            EXPECT_GE(wall->wallIndex, 1);
            EXPECT_LE(wall->wallIndex, 5);
        }

        master->LaunchRun();
        game.Frames(2);
        EXPECT_EQ(anchor.ActiveSelf(), level != 1);
        // The condition tests the level, not the pointer, so a null leader on level 2 fails the
        // assertion below instead of skipping the check.
        if (const Racer* leader = race->m_racerAhead.Get(); level != 1)
        {
            ASSERT_NE(leader, nullptr);
            const Platform::Vector3 over =
                leader->GetTransform().Position() + Platform::Vector3(0.f, race->m_crownHeight, 0.f);
            EXPECT_NEAR(glm::length(anchor.GetTransform().Position() - over), 0.f, 1e-4f);
        }
    }
}

TEST(GameScenes, TheCrownReachesANewLeadersHeadWithinASecond)
{
    GameTestWorld game;
    PlayerData data;
    data.level = 2;
    PlayerDataFile::Save(game.dir.File("kezc9de32XC2.dat"), data);
    ASSERT_TRUE(game.StartGame());
    RaceManager* race = RaceManager::Instance();
    Master::Instance()->LaunchRun();
    game.Frames(2);
    // The bot clearly ahead wears the crown; then the player jumps clearly ahead of it: the crown
    // leaves the bot and must not hang between them.
    Platform::Transform& player = race->m_player.Get()->GetTransform();
    const Platform::Transform& bot = race->m_opponent.Get()->GetTransform();
    // Only z changes, so the player keeps its own track: with the bot at z 30 it lands at 18. The
    // second that follows lets the crown settle over the bot.
    player.SetPosition(Platform::Vector3(player.Position().x, player.Position().y, bot.Position().z - 12.f));
    game.Run(1.0);
    ASSERT_FALSE(race->PlayerLeads());
    player.SetPosition(Platform::Vector3(player.Position().x, player.Position().y, bot.Position().z + 8.f));
    // One frame is enough for the lead to change but too short for the glide to close the gap.
    game.Frame();
    ASSERT_TRUE(race->PlayerLeads());
    const Platform::Transform& crown = *race->m_crown.Get();
    const Platform::Transform& anchor = *race->m_crownTarget.Get();
    EXPECT_GT(glm::length(crown.Position() - anchor.Position()), 5.f) << "it glides, it does not jump";
    game.Run(1.0);
    // The lead is checked again because a bot back in front would have taken the anchor with it.
    ASSERT_TRUE(race->PlayerLeads());
    EXPECT_LT(glm::length(crown.Position() - anchor.Position()), 0.2f);
}
