#pragma once
// One A/B cohort: its name and its four configuration records.
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Assets/scripts/Tuning/BackgroundConfig.h"
#include "Assets/scripts/Tuning/ImproveVisualConfig.h"
#include "Assets/scripts/Tuning/RewardedVideoConfig.h"

#include <string>

class CohortData
{
public:
    std::string Name;
    ::BackgroundConfig BackgroundConfig;
    ::ImproveVisualConfig ImproveVisualConfig;
    ::ABTestingConfig ABTestingConfig;
    ::RewardedVideoConfig RewardedVideoConfig;
};
