#pragma once
#include <cstdint>

/// The state of the race, held by the game master's Fsm.
enum class GameState : int32_t
{
    OffGame = 0,
    GameInit = 1,
    GameMode = 2,
    FinishMode = 3,
};
