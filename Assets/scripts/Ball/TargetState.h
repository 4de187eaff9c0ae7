/*
 * Numbers the states a target can show through its animator.
 */
#pragma once
#include <cstdint>

enum class TargetState : int32_t
{
    Idle = 0,
    Bumped = 1,
    Targeted = 2,
    Tutorial = 3,
    TutorialNoTarget = 4,
};
