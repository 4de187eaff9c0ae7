/*
 * Turns a laid-out level into one JSON string. Write fills an ordered object field by field, so
 * the statement order is the member order in the output, and hands both tracks to the same helper.
 */
#include "Assets/scripts/Race/LevelLayoutJson.h"

#include "Assets/scripts/Race/LevelLayout.h"

#include <nlohmann/json.hpp>

namespace LevelLayoutJson
{
namespace
{
using Json = nlohmann::ordered_json;

Json Track(const std::vector<LevelLayout::PlacedObstacle>& obstacles)
{
    // Starting from an explicit array makes an empty track come out as [] instead of null.
    Json track = Json::array();
    for (const LevelLayout::PlacedObstacle& o : obstacles)
        track.push_back(
            {{"index", o.index}, {"name", o.name}, {"kind", o.kind}, {"zMin", o.zMin}, {"zMax", o.zMax}});
    return track;
}
} // namespace

std::string Write(const LevelLayout& layout, const std::string& cohort)
{
    Json out;
    out["level"] = layout.level;
    out["cohort"] = cohort;
    out["threshold"] = layout.threshold;
    out["seedLevel"] = layout.composition.seedLevel;
    out["seed"] = layout.composition.seed;
    out["playerFirst"] = layout.playerFirst;
    out["player"] = Track(layout.player);
    out["opponent"] = Track(layout.opponent);
    Json walls = Json::array();
    for (const LevelLayout::PlacedMiddleWall& w : layout.middleWalls)
        walls.push_back({{"index", w.index}, {"z", w.z}, {"kept", w.kept}});
    out["middleWalls"] = walls;
    out["finishZ"] = layout.finishZ;
    out["opponentTrackActive"] = layout.opponentTrackActive;
    // The key is written either way, so a reader can tell a level without a bonus stretch by its
    // null value.
    if (layout.bonus)
    {
        Json bonusWalls = Json::array();
        for (const LevelLayout::BonusWall& w : layout.bonus->walls)
            bonusWalls.push_back({{"z", w.z}, {"text", w.text}});
        out["bonus"] = {
            {"walls", bonusWalls}, {"finalText", layout.bonus->finalText}, {"chestZ", layout.bonus->chestZ}};
    }
    else
        out["bonus"] = nullptr;
    // Compact, on one line; dump throws if a string is not valid UTF-8.
    return out.dump();
}
} // namespace LevelLayoutJson
