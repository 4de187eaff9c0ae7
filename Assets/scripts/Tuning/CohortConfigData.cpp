/*
 * Turns the JSON cohort table into CohortData entries and shares one loaded table through the
 * asset registry. Authored tries the registry first, then passes the built-in text to FromJson and
 * registers the outcome, so later calls can find it. FromJson checks the shape of the table, then
 * reads each entry over its defaults through the small adapter structs, which pair JSON keys with
 * members. Problems are logged and never reported to the caller, who gets a table with at least
 * one entry either way.
 */
#include "Assets/scripts/Tuning/CohortConfigData.h"

#include "Assets/scripts/Tuning/RecordReader.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/DataFiles.h"
#include "Platform/Core/Log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{
using Json = nlohmann::json;
using Game::Data::RecordReader;

// The field lists of the four records and of one cohort, for the shared record reader.
struct ABTestingFields
{
    ABTestingConfig& c;
    // The strings are the JSON keys and are matched exactly. As unknown keys are ignored here, a
    // key changed on one side only makes the member keep its default without any log line.
    template <class V> void Fields(V& v)
    {
        v.Field("easyAiming", c.easyAiming);
        v.Field("fixChurnLvl3and6", c.fixChurnLvl3and6);
        v.Field("autoStart", c.autoStart);
        v.Field("improveVisual", c.improveVisual);
        v.Field("asymetricBalancing", c.asymetricBalancing);
        v.Field("fsOnCollect", c.fsOnCollect);
        v.Field("easierPerfect", c.easierPerfect);
        v.Field("reactionTime", c.reactionTime);
        v.Field("uiFinal", c.uiFinal);
        v.Field("tapControl", c.tapControl);
        v.Field("fsInTuto", c.fsInTuto);
        v.Field("targetDistance", c.targetDistance);
        v.Field("aimCompensation", c.aimCompensation);
        v.Field("newObstacles", c.newObstacles);
        v.Field("fixedObstacles", c.fixedObstacles);
        v.Field("shop", c.shop);
        v.Field("appRaterMoreFrequent", c.appRaterMoreFrequent);
        v.Field("newLevels", c.newLevels);
        v.Field("newLevelsNewObstacles", c.newLevelsNewObstacles);
        v.Field("simpleElo", c.simpleElo);
        v.Field("finalRandomTargets", c.finalRandomTargets);
        v.Field("soundOn", c.soundOn);
        v.Field("curves", c.curves);
    }
};

struct RewardedVideoFields
{
    RewardedVideoConfig& c;
    template <class V> void Fields(V& v)
    {
        v.Field("activeMainMenuViewRv", c.activeMainMenuViewRv);
        v.Field("activeVictoryViewRv", c.activeVictoryViewRv);
        v.Field("activeFailureViewRv", c.activeFailureViewRv);
        v.Field("activeGameModeViewRv", c.activeGameModeViewRv);
    }
};

struct ImproveVisualFields
{
    ImproveVisualConfig& c;
    template <class V> void Fields(V& v)
    {
        v.Field("IdBackground", c.IdBackground);
        v.Field("IdPlayerObstacle", c.IdPlayerObstacle);
        v.Field("IdOpponentObstacle", c.IdOpponentObstacle);
        v.Field("IdMiddleWall", c.IdMiddleWall);
        v.Field("RoundedTrack", c.RoundedTrack);
        v.Field("Ragdoll", c.Ragdoll);
        v.Field("BetterWater", c.BetterWater);
        v.Field("VisualAiming", c.VisualAiming);
    }
};

struct BackgroundFields
{
    BackgroundConfig& c;
    template <class V> void Fields(V& v)
    {
        v.Field("isBackgroundUiActive", c.isBackgroundUiActive);
        v.Field("nbStepToNextBackground", c.nbStepToNextBackground);
    }
};

// Reads one whole cohort: its name directly, its four records as nested JSON objects. Each adapter
// holds just a reference, so values land straight in d and whatever is not read keeps the default
// it was constructed with.
struct CohortFields
{
    CohortData& d;
    template <class V> void Fields(V& v)
    {
        v.Field("Name", d.Name);
        BackgroundFields background{d.BackgroundConfig};
        v.Record("BackgroundConfig", background);
        ImproveVisualFields visual{d.ImproveVisualConfig};
        v.Record("ImproveVisualConfig", visual);
        ABTestingFields ab{d.ABTestingConfig};
        v.Record("ABTestingConfig", ab);
        RewardedVideoFields rv{d.RewardedVideoConfig};
        v.Record("RewardedVideoConfig", rv);
    }
};

// Used when the table as a whole is unusable; a single bad entry is handled inside FromJson
// instead. The reason is logged with the data path, and the one entry differs from a default
// CohortData by its name alone.
CohortConfigData Fallback(const std::string& why)
{
    Platform::Log::Error(std::string(CohortConfigData::kDataPath) + ": " + why + "; only the default cohort is known");
    CohortConfigData table;
    table.AllCohort.emplace_back();
    table.AllCohort.back().Name = "fallback";
    return table;
}
} // namespace

CohortConfigData CohortConfigData::FromJson(std::string_view text)
{
    // The null callback and the final false turn parser exceptions off, so malformed or empty text
    // comes back as a discarded value and has to be tested for before anything else.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return Fallback("not valid JSON");
    if (!root.is_object())
        return Fallback("not a JSON object");
    auto list = root.find("AllCohort");
    // The end() test must come first, as the later ones dereference the iterator. An empty list is
    // refused too, because the table must have a first entry.
    if (list == root.end() || !list->is_array() || list->empty())
        return Fallback("AllCohort is missing, not a list or empty");

    CohortConfigData table;
    for (size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        // Names the entry in log lines by its zero-based position: the third one is
        // "AllCohort[2]".
        const std::string where = "AllCohort[" + std::to_string(i) + "]";
        if (!entry.is_object())
        {
            // Dropping the entry would make another one the fallback; keep its place with defaults.
            Platform::Log::Error(std::string(kDataPath) + ": " + where + " is not an object; defaults are used");
            // With three entries of which the second is the number 7, the result still has three,
            // and index 1 holds defaults with an empty Name.
            table.AllCohort.emplace_back();
            continue;
        }
        CohortData cohort;
        // Refers to cohort, so all reading has to be finished before cohort is moved into the
        // table below.
        CohortFields fields{cohort};
        // Tables may carry fields a build does not know yet; those are skipped, not reported.
        for (const std::string& error :
             RecordReader::ReadNode(kDataPath, entry, where, fields, RecordReader::UnknownFields::Ignore))
            Platform::Log::Error(error + "; its default is kept");
        table.AllCohort.push_back(std::move(cohort));
    }
    return table;
}

std::shared_ptr<CohortConfigData> CohortConfigData::Authored()
{
    // Has alone is not enough: when Get yields no table, control falls through and the table is
    // loaded again.
    if (Platform::AssetRegistry::Has(kAssetName))
        if (auto table = Platform::AssetRegistry::Get<CohortConfigData>(kAssetName))
            return table;
    const std::optional<std::string_view> text = Platform::DataFiles::Find(kDataPath);
    // Absent text goes straight to Fallback without parsing; text that is present but unusable
    // reaches the same fallback through FromJson.
    auto table = std::make_shared<CohortConfigData>(text ? FromJson(*text) : Fallback("not built into the program"));
    // A fallback table is registered like a good one, so the load is not retried, nor its error
    // logged again, while the registry holds it.
    Platform::AssetRegistry::Set<CohortConfigData>(std::string(kAssetName), table);
    return table;
}
