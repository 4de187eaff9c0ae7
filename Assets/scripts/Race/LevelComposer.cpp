/*
 * Turns a level number into lists of template indices and wall positions. Compose seeds the random
 * sequence, takes over the table's row when there is one, and above the threshold replaces tracks
 * and walls with draws. The order and number of draws are part of the result: one added, dropped
 * or moved changes what later draws give for the same seed. The walls come last because their
 * places depend on the length of the drawn tracks.
 */
#include "Assets/scripts/Race/LevelComposer.h"

#include "Assets/scripts/Race/LevelTables.h"
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"

#include <string>

namespace
{
constexpr int32_t ObstaclesPerGeneratedTrack = 4;
constexpr float MiddleWallChance = 0.66f;
constexpr float MiddleWallPerPlace = 0.5f;
// Candidates must lie this much short of the estimated length to hold a wall.
constexpr float MiddleWallMargin = 24.f;

// An index outside the table is logged and adds nothing, so the level counts as shorter and may
// get fewer middle walls.
float Estimate(const std::vector<float>& lengths, int32_t index)
{
    if (index >= 0 && size_t(index) < lengths.size())
        return lengths[size_t(index)];
    Platform::Log::Error("no length estimate for template " + std::to_string(index) + "; counted as 0");
    return 0.f;
}
} // namespace

std::vector<int32_t> LevelComposer::ComputeTrack(int32_t count, int32_t sizeList)
{
    std::vector<int32_t> track;
    for (int32_t i = 0; i < sizeList; ++i)
        track.push_back(Platform::Random::Range(0, count));
    return track;
}

// Starting at -1 makes the result one less than the number of matching candidates: with S = 100
// the limit is 76, and four candidates below it give 3. Compose takes that many from the front of
// the table, which relies on the table being in ascending order.
int32_t LevelComposer::MiddleWallPlaces(float estimatedLength)
{
    int32_t places = -1;
    for (float z : LevelTables::MiddleWallCandidates())
        places += z < estimatedLength - MiddleWallMargin ? 1 : 0;
    return places;
}

float LevelComposer::EstimatedLength(const LevelComposition& level, bool curves)
{
    float sum = 0.f;
    for (int32_t index : level.obstacleTypePlayer)
        sum += Estimate(LevelTables::PlayerLengths(curves), index);
    for (int32_t index : level.obstacleTypeOpponent)
        sum += Estimate(LevelTables::OpponentLengths(curves), index);
    return sum;
}

LevelComposition LevelComposer::Compose(int32_t level, const ABTestingConfig& ab, const SceneData& scene,
                                        const LevelComposition& previous)
{
    LevelComposition out = previous;
    out.seedLevel = LevelTables::SeedLevel(ab, level);
    // The formula wraps around in 32 bits.
    out.seed = int32_t(uint32_t(scene.seedAdd) + uint32_t(out.seedLevel) * uint32_t(scene.seedMult));
    Platform::Random::InitState(out.seed);

    // Up to T the level follows the table; a level the selected table has no row for (a table
    // shorter than T) keeps the arrays the level played before left, with the player first.
    const std::optional<LevelRow> row = LevelTables::HandMadeRow(ab, level);
    out.handMade = level <= LevelTables::Threshold(ab);
    out.playerFirstPreference = true;
    if (row)
    {
        out.obstacleTypePlayer = row->player;
        out.obstacleTypeOpponent = row->opponent;
        out.playerFirstPreference = row->playerFirst;
        out.middleWallType.clear();
        out.middleWallPosition.clear();
        for (const LevelRow::MiddleWall& wall : row->middleWalls)
        {
            out.middleWallType.push_back(wall.type);
            out.middleWallPosition.push_back(wall.z);
        }
    }
    // Hand-made levels draw nothing here, so the sequence still stands right after its seed when
    // the caller goes on.
    if (out.handMade)
        return out;

    // Generated: the count draw always gives 4 but is part of the sequence.
    out.obstacleTypePlayer =
        ComputeTrack(scene.playerTemplates,
                     Platform::Random::Range(ObstaclesPerGeneratedTrack, ObstaclesPerGeneratedTrack + 1));
    out.obstacleTypeOpponent =
        ComputeTrack(scene.opponentTemplates,
                     Platform::Random::Range(ObstaclesPerGeneratedTrack, ObstaclesPerGeneratedTrack + 1));
    // Reads the arrays just drawn into out, so it must follow both ComputeTrack calls.
    const int32_t places = MiddleWallPlaces(EstimatedLength(out, ab.curves));
    out.middleWallType.clear();
    out.middleWallPosition.clear();
    // This draw is made whatever places is, even when no wall can follow.
    if (Platform::Random::Value() < MiddleWallChance)
    {
        const std::vector<float>& candidates = LevelTables::MiddleWallCandidates();
        for (int32_t i = 0; i < places; ++i)
        {
            // A skipped place uses one draw and a filled one uses two, the second picking the
            // template.
            if (Platform::Random::Value() >= MiddleWallPerPlace)
                continue;
            out.middleWallType.push_back(Platform::Random::Range(0, scene.middleWallTemplates));
            out.middleWallPosition.push_back(candidates[size_t(i)]);
        }
    }
    return out;
}
