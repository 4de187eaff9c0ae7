#pragma once
// The A/B flags of one cohort. The defaults are the record every reader sees until the
// player's cohort is installed.
#include <cstdint>

class ABTestingConfig
{
public:
    bool easyAiming = false;
    bool fixChurnLvl3and6 = false;
    bool autoStart = false;
    bool improveVisual = true;
    bool asymetricBalancing = true;
    bool fsOnCollect = false;
    bool easierPerfect = false;
    bool reactionTime = true;
    bool uiFinal = true;
    bool tapControl = false;
    bool fsInTuto = true;
    bool targetDistance = false;
    bool aimCompensation = false;
    bool newObstacles = false;
    bool fixedObstacles = false;
    bool shop = true;
    int32_t appRaterMoreFrequent = 0;
    bool newLevels = false;
    bool newLevelsNewObstacles = false;
    bool simpleElo = false;
    bool finalRandomTargets = false;
    bool soundOn = false;
    bool curves = false;

    bool operator==(const ABTestingConfig&) const = default;
};
