#pragma once
// The cohort table (a data asset): every cohort the game knows, the first entry being the
// fallback for a player whose cohort is not in the table.
#include "Assets/scripts/Tuning/CohortData.h"

#include <memory>
#include <string_view>
#include <vector>

class CohortConfigData
{
public:
    static constexpr std::string_view DataPath = "Data/CohortConfigData.json";
    static constexpr std::string_view AssetName = "CohortConfigData";

    std::vector<CohortData> AllCohort;

    /// Reads a table written as {"AllCohort": [{"Name": ..., "ABTestingConfig": {...}, ...}]}.
    /// Each record is read over its defaults field by field (Game::Data::RecordReader): a missing
    /// field keeps its default, a field of the wrong type is logged as an error naming the file
    /// and field and keeps its default, unknown fields are ignored.
    /// Text that is not such a table gives a table holding one default cohort "fallback"
    /// (logged), so the game always has a first entry.
    static CohortConfigData FromJson(std::string_view text);

    /// The authored table built into the program (DataPath), read once and kept in the asset
    /// registry under AssetName.
    static std::shared_ptr<CohortConfigData> Authored();
};
