/*
 * Maps each obstacle kind to its spelling in a string literal, which callers must not free. The
 * switch has no default label, so compilers that warn about unhandled enumerators can point at a
 * newly added kind.
 */
#include "Assets/scripts/Obstacles/EObstacle.h"

const char* EObstacleName(EObstacle kind)
{
    switch (kind)
    {
    case EObstacle::BRIDGE:
        return "BRIDGE";
    case EObstacle::DOOR:
        return "DOOR";
    case EObstacle::CONVEYOR_BELT:
        return "CONVEYOR_BELT";
    case EObstacle::HAMMER:
        return "HAMMER";
    case EObstacle::CRANE:
        return "CRANE";
    case EObstacle::GLASS_WALL:
        return "GLASS_WALL";
    case EObstacle::GLASS_BALL:
        return "GLASS_BALL";
    case EObstacle::BOUEE:
        return "BOUEE";
    case EObstacle::JUMPER:
        return "JUMPER";
    case EObstacle::CANON_BLAST:
        return "CANON_BLAST";
    }
    // Reached by a value cast from outside the enumerators, such as 10.
    return "";
}
