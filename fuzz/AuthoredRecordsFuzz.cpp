// libFuzzer target: the cohort table and the tuning records read from arbitrary text, each reader
// on the same bytes. A bad table still gives a first cohort; a bad record keeps its defaults.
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
    return 0;
}
