#pragma once
// One hand-made level: the template indices of both tracks in running order, whether the
// player's obstacles are placed first, and the middle walls.
#include <cstdint>
#include <vector>

class LevelRow
{
public:
    class MiddleWall
    {
    public:
        int32_t type = 0;
        float z = 0.f;
        bool operator==(const MiddleWall&) const = default;
    };

    std::vector<int32_t> player;
    std::vector<int32_t> opponent;
    bool playerFirst = true;
    std::vector<MiddleWall> middleWalls;

    bool operator==(const LevelRow&) const = default;
};
