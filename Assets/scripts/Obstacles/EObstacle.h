#pragma once
#include <cstdint>

/// The kind of an obstacle template.
enum class EObstacle : int32_t
{
    BRIDGE = 0,
    DOOR = 1,
    CONVEYOR_BELT = 2,
    HAMMER = 3,
    CRANE = 4,
    GLASS_WALL = 5,
    GLASS_BALL = 6,
    BOUEE = 7,
    JUMPER = 8,
    CANON_BLAST = 9,
};

/// The kind's name as written in templates and level dumps ("DOOR"); "" for a value out of range.
const char* EObstacleName(EObstacle kind);
