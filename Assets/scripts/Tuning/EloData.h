#pragma once
// The saved rating record: the latest race results (oldest first, true = won) and the rating.
#include "Assets/scripts/Tuning/GenericList.h"

class EloData
{
public:
    GenericList<bool> listOfWin;
    float elo = 0.5f;

    /// Moves the rating after a result was appended to listOfWin: faster on a clean run,
    /// up only when more than 60 % of the kept results are wins, down only when fewer than
    /// half are; always within [0, 1].
    void CalculateElo();
};
