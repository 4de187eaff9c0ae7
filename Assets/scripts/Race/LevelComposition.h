#pragma once
// What goes on a level before anything is placed: the seed rule's values, the template indices
// of both tracks, the middle walls and the player-first preference.
#include <cstdint>
#include <vector>

class LevelComposition
{
public:
    int32_t seedLevel = 0;
    int32_t seed = 0;
    /// At or below the threshold: laid out from the table's row, or without one from the arrays
    /// the previous level left (false: drawn from the seeded sequence).
    bool handMade = true;
    bool playerFirstPreference = true;
    std::vector<int32_t> obstacleTypePlayer;
    std::vector<int32_t> obstacleTypeOpponent;
    std::vector<int32_t> middleWallType;
    std::vector<float> middleWallPosition;
};
