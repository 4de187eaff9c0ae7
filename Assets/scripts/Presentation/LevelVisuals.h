#pragma once
// What the visual choice hands the game master, named after the master's fields.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"

#include <string>
#include <vector>

class LevelVisuals
{
public:
    std::vector<std::string> obstaclesPlayerPrefab;
    std::vector<std::string> obstaclesOpponentPrefab;
    std::vector<std::string> middleWallPrefab;
    std::string trackPrefab;
    std::string finishLinePlatform;
    /// The two starting floors, at scene level so they stay for the whole run.
    Platform::Handle<Platform::GameObject> playerTrackStarter;
    Platform::Handle<Platform::GameObject> opponentTrackStarter;
};
