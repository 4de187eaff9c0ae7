#pragma once
// Which of a runner's three movement tunings the cohort plays: the fixed-obstacles one, the
// new-obstacles one, or the third (the A/B one).
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Assets/scripts/Tuning/MovementData.h"

#include <memory>

namespace MovementVariant
{
inline std::shared_ptr<const Game::Data::MovementData>
Choose(const ABTestingConfig& _ab, std::shared_ptr<const Game::Data::MovementData> _fixedObstacles,
       std::shared_ptr<const Game::Data::MovementData> _newObstacles,
       std::shared_ptr<const Game::Data::MovementData> _otherwise)
{
    if (_ab.fixedObstacles)
        return _fixedObstacles;
    if (_ab.newObstacles || _ab.newLevelsNewObstacles)
        return _newObstacles;
    return _otherwise;
}
} // namespace MovementVariant
