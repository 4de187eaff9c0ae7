// The win's confetti in the real main scene: a level-1 win bursts once, a later win twice (as the
// finish-mode run starts and as the race ends), an opponent's win not at all.
#include "Assets/scripts/UI/Confettis.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/Master.h"
#include "Platform/Render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Bursts played so far, from the paper bits alive (they live longer than any of these tests).
int Bursts(const Confettis& confettis)
{
    size_t alive = 0;
    int perBurst = 0;
    for (const auto& system : confettis.m_particleSystems)
    {
        alive += system.Get()->ParticleCount();
        perBurst += system.Get()->settings.burstCount;
    }
    return perBurst > 0 ? static_cast<int>(alive) / perBurst : -1;
}

Confettis& TheConfettis(GameTestWorld& game)
{
    std::vector<Confettis*> all = game.world->FindObjectsOfType<Confettis>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
}
} // namespace

TEST(Confettis, AWinBurstsOnceOnLevelOneTwiceLaterAndALossNever)
{
    struct Case
    {
        const char* name;
        std::vector<GameState> states;
        bool playerIsWinner;
        int bursts;
    };
    const Case cases[] = {
        {"level 1 win", {GameState::GameMode, GameState::OffGame}, true, 1},
        {"later win", {GameState::GameMode, GameState::FinishMode, GameState::OffGame}, true, 2},
        {"opponent's win", {GameState::GameMode, GameState::OffGame}, false, 0},
    };
    for (const Case& c : cases)
    {
        GameTestWorld game;
        ASSERT_TRUE(game.StartGame());
        Master& master = *Master::Instance();
        Confettis& confettis = TheConfettis(game);
        ASSERT_EQ(confettis.m_particleSystems.size(), 2u);
        for (GameState state : c.states)
        {
            master.m_playerIsWinner = state != GameState::GameMode && c.playerIsWinner;
            master.SetGameState(state);
            game.Frames(10);
        }
        EXPECT_EQ(Bursts(confettis), c.bursts) << c.name;
    }
}

TEST(Confettis, ARealLevelOneWinBurstsOnce)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    Master& master = *Master::Instance();
    Confettis& confettis = TheConfettis(game);
    master.LaunchRun();
    game.Frames(30);
    EXPECT_EQ(Bursts(confettis), 0);
    Cible* target = master.allObstacles[0].Get()->Targets().front().Get();
    target->Hit("ball_player", target->PerfectPoint());
    for (int frame = 0; frame < 60 * 30 && master.GameState() == GameState::GameMode; ++frame)
        game.Frame();
    ASSERT_EQ(master.GameState(), GameState::OffGame);
    game.Frames(10);
    EXPECT_EQ(Bursts(confettis), 1);
}
