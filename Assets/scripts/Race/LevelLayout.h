#pragma once
// What the last generation laid out, as the level inspector and the tests read it.
#include "Assets/scripts/Race/LevelComposition.h"

#include <optional>
#include <string>
#include <vector>

class LevelLayout
{
public:
    class PlacedObstacle
    {
    public:
        int32_t index = 0; // template index in the track's array
        std::string name;  // the template's name
        std::string kind;  // the obstacle kind, empty for a template without an obstacle
        float zMin = 0.f;  // its floor box along Z
        float zMax = 0.f;
    };
    class PlacedMiddleWall
    {
    public:
        int32_t index = 0;
        float z = 0.f;
        bool kept = true; // false: removed for overlapping an obstacle that allows no walls
    };
    class BonusWall
    {
    public:
        float z = 0.f;
        std::string text;
        /// Local position of the wall's target "Cible (1)".
        float targetX = 0.f;
        float targetY = 0.f;
    };
    class Bonus
    {
    public:
        std::vector<BonusWall> walls;
        std::string finalText;
        float chestZ = 0.f;
    };

    int32_t level = 0;
    int32_t threshold = 0;
    LevelComposition composition;
    bool playerFirst = true;
    std::vector<PlacedObstacle> player;
    std::vector<PlacedObstacle> opponent;
    std::vector<PlacedMiddleWall> middleWalls;
    float finishZ = 0.f;
    bool opponentTrackActive = false;
    /// None on level 1.
    std::optional<Bonus> bonus;
};
