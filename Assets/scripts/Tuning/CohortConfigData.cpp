#include "Assets/scripts/Tuning/CohortConfigData.h"

#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/DataFiles.h"
#include "Platform/Core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace
{
using Json = nlohmann::json;

// Reads one field over its default; a value of the wrong type is reported and ignored.
class FieldReader
{
public:
    FieldReader(const Json& object, std::string where) : m_object(object), m_where(std::move(where)) {}

    void Read(const char* name, bool& field) const
    {
        if (const Json* v = Find(name))
        {
            if (v->is_boolean())
                field = v->get<bool>();
            else
                Wrong(name, "a boolean");
        }
    }
    void Read(const char* name, int32_t& field) const
    {
        if (const Json* v = Find(name))
        {
            if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                v->get<int64_t>() <= std::numeric_limits<int32_t>::max())
                field = int32_t(v->get<int64_t>());
            else
                Wrong(name, "a 32-bit integer");
        }
    }
    void Read(const char* name, std::string& field) const
    {
        if (const Json* v = Find(name))
        {
            if (v->is_string())
                field = v->get<std::string>();
            else
                Wrong(name, "a string");
        }
    }
    /// The member object of that name, or none (a non-object is reported).
    const Json* Object(const char* name) const
    {
        const Json* v = Find(name);
        if (v && !v->is_object())
        {
            Wrong(name, "an object");
            return nullptr;
        }
        return v;
    }

private:
    const Json* Find(const char* name) const
    {
        auto it = m_object.find(name);
        return it == m_object.end() ? nullptr : &*it;
    }
    void Wrong(const char* name, const char* expected) const
    {
        Platform::Log::Warning(std::string(CohortConfigData::kDataPath) + ": " + m_where + "." + name +
                               " is not " + expected + "; its default is kept");
    }

    const Json& m_object;
    std::string m_where;
};

void ReadRecord(const FieldReader& r, ABTestingConfig& c)
{
    r.Read("easyAiming", c.easyAiming);
    r.Read("fixChurnLvl3and6", c.fixChurnLvl3and6);
    r.Read("autoStart", c.autoStart);
    r.Read("improveVisual", c.improveVisual);
    r.Read("asymetricBalancing", c.asymetricBalancing);
    r.Read("fsOnCollect", c.fsOnCollect);
    r.Read("easierPerfect", c.easierPerfect);
    r.Read("reactionTime", c.reactionTime);
    r.Read("uiFinal", c.uiFinal);
    r.Read("tapControl", c.tapControl);
    r.Read("fsInTuto", c.fsInTuto);
    r.Read("targetDistance", c.targetDistance);
    r.Read("aimCompensation", c.aimCompensation);
    r.Read("newObstacles", c.newObstacles);
    r.Read("fixedObstacles", c.fixedObstacles);
    r.Read("shop", c.shop);
    r.Read("appRaterMoreFrequent", c.appRaterMoreFrequent);
    r.Read("newLevels", c.newLevels);
    r.Read("newLevelsNewObstacles", c.newLevelsNewObstacles);
    r.Read("simpleElo", c.simpleElo);
    r.Read("finalRandomTargets", c.finalRandomTargets);
    r.Read("soundOn", c.soundOn);
    r.Read("curves", c.curves);
}

void ReadRecord(const FieldReader& r, RewardedVideoConfig& c)
{
    r.Read("activeMainMenuViewRv", c.activeMainMenuViewRv);
    r.Read("activeVictoryViewRv", c.activeVictoryViewRv);
    r.Read("activeFailureViewRv", c.activeFailureViewRv);
    r.Read("activeGameModeViewRv", c.activeGameModeViewRv);
}

void ReadRecord(const FieldReader& r, ImproveVisualConfig& c)
{
    r.Read("IdBackground", c.IdBackground);
    r.Read("IdPlayerObstacle", c.IdPlayerObstacle);
    r.Read("IdOpponentObstacle", c.IdOpponentObstacle);
    r.Read("IdMiddleWall", c.IdMiddleWall);
    r.Read("RoundedTrack", c.RoundedTrack);
    r.Read("Ragdoll", c.Ragdoll);
    r.Read("BetterWater", c.BetterWater);
    r.Read("VisualAiming", c.VisualAiming);
}

void ReadRecord(const FieldReader& r, BackgroundConfig& c)
{
    r.Read("isBackgroundUiActive", c.isBackgroundUiActive);
    r.Read("nbStepToNextBackground", c.nbStepToNextBackground);
}

template <class Record> void ReadMember(const FieldReader& cohort, const char* name, const std::string& where, Record& record)
{
    if (const Json* object = cohort.Object(name))
        ReadRecord(FieldReader(*object, where + "." + name), record);
}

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
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return Fallback("not valid JSON");
    if (!root.is_object())
        return Fallback("not a JSON object");
    auto list = root.find("AllCohort");
    if (list == root.end() || !list->is_array() || list->empty())
        return Fallback("AllCohort is missing, not a list or empty");

    CohortConfigData table;
    for (size_t i = 0; i < list->size(); ++i)
    {
        const Json& entry = (*list)[i];
        const std::string where = "AllCohort[" + std::to_string(i) + "]";
        if (!entry.is_object())
        {
            // Dropping the entry would make another one the fallback; keep its place with defaults.
            Platform::Log::Warning(std::string(kDataPath) + ": " + where + " is not an object; defaults are used");
            table.AllCohort.emplace_back();
            continue;
        }
        CohortData cohort;
        const FieldReader reader(entry, where);
        reader.Read("Name", cohort.Name);
        ReadMember(reader, "BackgroundConfig", where, cohort.BackgroundConfig);
        ReadMember(reader, "ImproveVisualConfig", where, cohort.ImproveVisualConfig);
        ReadMember(reader, "ABTestingConfig", where, cohort.ABTestingConfig);
        ReadMember(reader, "RewardedVideoConfig", where, cohort.RewardedVideoConfig);
        table.AllCohort.push_back(std::move(cohort));
    }
    return table;
}

std::shared_ptr<CohortConfigData> CohortConfigData::Authored()
{
    if (Platform::AssetRegistry::Has(kAssetName))
        if (auto table = Platform::AssetRegistry::Get<CohortConfigData>(kAssetName))
            return table;
    const std::optional<std::string_view> text = Platform::DataFiles::Find(kDataPath);
    auto table = std::make_shared<CohortConfigData>(text ? FromJson(*text) : Fallback("not built into the program"));
    Platform::AssetRegistry::Set<CohortConfigData>(std::string(kAssetName), table);
    return table;
}
