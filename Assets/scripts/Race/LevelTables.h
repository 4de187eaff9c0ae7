#pragma once
// The level generator's built-in tables: the last hand-made level, the seed levels of the
// generated ones, the obstacle length estimates, the middle-wall candidates and the hand-made
// levels, each chosen by the cohort's flags.
#include "Assets/scripts/Race/LevelRow.h"

#include <cstdint>
#include <optional>
#include <vector>

class ABTestingConfig;

class LevelTables
{
public:
    /// T, the last hand-made level: 14 with newLevels, else 25 with newLevelsNewObstacles, else 10.
    static int32_t Threshold(const ABTestingConfig& ab);

    /// Seed levels of levels T + 1, T + 2, …; first flag set of curves, newObstacles, newLevels,
    /// newLevelsNewObstacles.
    static const std::vector<int32_t>& SeedLevels(const ABTestingConfig& ab);

    /// The seed level e of `level`: itself up to T, then the table's entry, then level + 1000.
    static int32_t SeedLevel(const ABTestingConfig& ab, int32_t level);

    /// The hand-made table; first flag set of curves, newLevels, newLevelsNewObstacles.
    static const std::vector<LevelRow>& HandMade(const ABTestingConfig& ab);

    /// The row of `level` with fixChurnLvl3and6 applied; none when the table has no such row.
    static std::optional<LevelRow> HandMadeRow(const ABTestingConfig& ab, int32_t level);

    /// Estimated floor length of each template index, per track.
    static const std::vector<float>& PlayerLengths(bool curves);
    static const std::vector<float>& OpponentLengths(bool curves);

    /// Z of the places a generated level may hold a middle wall, ascending.
    static const std::vector<float>& MiddleWallCandidates();
};
