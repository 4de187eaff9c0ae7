#include "Assets/scripts/Tuning/EloData.h"

#include <algorithm>

void EloData::CalculateElo()
{
    const int32_t count = listOfWin.Count();
    if (count == 0)
        return;
    int32_t wins = 0;
    for (int32_t i = 0; i < count; ++i)
        wins += listOfWin[i] ? 1 : 0;
    // In float, as stored: three wins of five is exactly 0.6f and does not count as "more".
    const float ratio = float(wins) / float(count);
    const bool lastWon = listOfWin.Back();
    if (ratio >= 1.0f && lastWon)
        elo += 0.2f;
    else if (ratio > 0.6f && lastWon)
        elo += 0.1f;
    else if (ratio < 0.1f && !lastWon)
        elo -= 0.2f;
    else if (ratio < 0.5f && !lastWon)
        elo -= 0.1f;
    elo = std::clamp(elo, 0.0f, 1.0f);
}
