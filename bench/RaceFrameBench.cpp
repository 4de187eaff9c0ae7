// CPU per race frame (game logic and physics) in the real main scene on a generated level, mid
// race: both runners on their tracks, the bot choosing its targets and throwing at them, and the
// player throwing ahead whenever it holds a ball, so a ball is always in flight. Every few
// seconds of race the level is laid out again and the race restarted, outside the timing, so
// every timed frame is a frame of the race's middle.
#include "BenchMainScene.h"

#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int WarmUpFrames = 120;  // two seconds from the start line
constexpr int SegmentFrames = 360; // six seconds of race timed per restart

struct Race
{
    BenchScene::MainScene scene;
    PlayerController* player = nullptr;
    OpponentController* bot = nullptr;
    int thrownBot = 0;

    Race()
    {
        PlayDataSP::control->level = 12;
        player = PlayerManager::Instance()->Racer()->GetGameObject().GetComponent<PlayerController>();
        bot = OpponentManager::Instance()->Racer()->GetGameObject().GetComponent<OpponentController>();
    }

    void Restart()
    {
        Master& master = *Master::Instance();
        master.Retry();
        for (int i = 0; i < 30 && master.GameState() != GameState::GameInit; ++i)
            scene.Frame();
        // The middle of the shipped behaviours: a bot neither asleep nor a sniper.
        const auto behaviours = Platform::AssetRegistry::GetAll<Game::Data::BotBehaviourData>(
            Game::Data::TuningAssets::BotBehaviours);
        if (!behaviours.empty())
            bot->SetBotBehaviour(*behaviours[behaviours.size() / 2]);
        master.LaunchRun();
        for (int i = 0; i < WarmUpFrames; ++i)
            Frame();
    }

    void Frame()
    {
        if (player->IsReady())
        {
            player->m_ballVelocity = Platform::Vector3(0.f, 6.f, 12.f);
            player->Shoot();
        }
        const bool botHeld = bot->IsReady();
        scene.Frame();
        thrownBot += botHeld && !bot->IsReady();
    }

    bool MidRace() const { return Master::Instance()->GameState() == GameState::GameMode; }
};

void BM_RaceFrame(benchmark::State& state)
{
    Race race;
    race.Restart();
    int left = SegmentFrames;
    int restarts = 0;
    for (auto _ : state)
    {
        if (left-- == 0 || !race.MidRace())
        {
            state.PauseTiming();
            race.Restart();
            ++restarts;
            left = SegmentFrames;
            state.ResumeTiming();
        }
        race.Frame();
    }
    state.counters["bot_throws_per_s"] =
        benchmark::Counter(race.thrownBot * 60.0 / static_cast<double>(state.iterations()));
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_RaceFrame)
    ->Name("Race/FrameMidRace")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
