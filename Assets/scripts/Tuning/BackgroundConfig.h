#pragma once
// How one cohort's backgrounds change.
#include <cstdint>

class BackgroundConfig
{
public:
    bool isBackgroundUiActive = true;
    int32_t nbStepToNextBackground = 5;

    bool operator==(const BackgroundConfig&) const = default;
};
