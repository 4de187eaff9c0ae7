#pragma once
// The state's name as logs, traces and the command line print it ("GameMode").
#include "Assets/scripts/Race/GameState.h"

inline const char* GameStateName(GameState state)
{
    switch (state)
    {
    case GameState::OffGame:
        return "OffGame";
    case GameState::GameInit:
        return "GameInit";
    case GameState::GameMode:
        return "GameMode";
    case GameState::FinishMode:
        return "FinishMode";
    }
    return "unknown";
}
