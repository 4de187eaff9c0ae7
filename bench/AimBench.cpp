// Cost of one aim pass of the player's drag control (the dotted arc and its sphere sweeps, the
// lock and the preview's update) in the real main scene on a race-sized level, from the start
// line: the neutral aim, whose arc flies over the track ahead (nothing met: every segment is
// swept, the dearest pass), and a low aim whose arc lands on the floor a few metres ahead.
#include "BenchMainScene.h"

#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Input/InputType.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// An aim held still, as a finger that has stopped on its mark.
class HeldAim : public InputType
{
public:
    explicit HeldAim(Platform::Vector2 aim) { SetEstimatedCurrentAim(aim); }
};

// range(0): 0 the neutral aim, 1 a low one.
void BM_AimPass(benchmark::State& state)
{
    BenchScene::MainScene scene;
    PlayDataSP::control->level = 12;
    Master::Instance()->Retry();
    scene.Frame();
    PlayerController* controller =
        PlayerManager::Instance()->Racer()->GetGameObject().GetComponent<PlayerController>();
    const Game::Data::InputData& data = *controller->m_data;
    controller->m_alphaNeutre = data.AlphaNeutreRace;
    controller->m_betaNeutre = data.BetaNeutreRace;
    controller->m_xNeutre = data.XNeutreRace;
    controller->m_yNeutre = data.YNeutreRace;
    const Platform::Vector2 aim = state.range(0) == 0 ? Platform::Vector2(data.XNeutreRace, data.YNeutreRace)
                                                      : Platform::Vector2(data.XNeutreRace, -0.5f);
    Master::Instance()->GetGameObject().GetComponent<InputManager>()->SetInputType(
        std::make_shared<HeldAim>(aim));
    for (auto _ : state)
    {
        controller->Aim();
        benchmark::DoNotOptimize(controller->m_CurrentTrajectory);
    }
    state.counters["dots_shown"] = static_cast<double>(
        controller->m_CurrentTrajectory ? controller->m_CurrentTrajectory->Path().size() : 0);
}
BENCHMARK(BM_AimPass)
    ->Name("Aim/PassOverTheTrack")
    ->Arg(0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AimPass)
    ->Name("Aim/PassOntoTheFloor")
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
