#pragma once
// The look of one marker of a step progress bar.
#include <cstdint>

enum class ProgressUnitState : int32_t
{
    Todo = 0,
    Active = 1,
    Done = 2,
};
