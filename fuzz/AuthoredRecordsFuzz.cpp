// libFuzzer target: the cohort table, the tuning records and the collect effect's look read from
// arbitrary text, each reader on the same bytes. A bad table still gives a first cohort; a bad
// record keeps its defaults, and the effect's curves and ring are then used as the game uses them.
#include "Assets/Quenlo/Collectibles/CollectParticleFxSO.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/CohortConfigData.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/RecordReader.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CohortConfigData table = CohortConfigData::FromJson(text);
    if (table.AllCohort.empty())
        __builtin_trap();
    using namespace Game::Data;
    MovementData movement;
    (void)RecordReader::Read("MovementData.json", text, movement);
    InputData input;
    (void)RecordReader::Read("InputData.json", text, input);
    std::vector<BotBehaviourData> behaviours;
    (void)RecordReader::ReadList("BotBehaviours.json", text, behaviours);

    using namespace Quenlo::Meta::Collectibles;
    CollectParticleFxSO fx;
    (void)CollectParticleFxSO::Read("CollectParticleFx.json", text, fx);
    volatile float used = 0.f;
    for (const Curve* curve : {&fx.spreadScaleOverTime, &fx.spreadProgressOverTime, &fx.gatherScaleOverTime,
                               &fx.gatherProgressOverTime, &fx.waveMovement})
        for (float t : {0.f, 0.3f, 0.5f, 1.f})
            used = used + curve->Evaluate(t);
    used = used + fx.disc.PointAt(0.25f, 0.75f).x + fx.disc.Up().y + fx.disc.Side().z;
    return 0;
}
