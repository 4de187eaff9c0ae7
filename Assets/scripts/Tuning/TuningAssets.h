#pragma once
// The shipped tuning assets: authored files under Data/Tuning read over the record defaults and
// registered as shared assets, so scene recipes wire them by name. Load once at start-up, before
// any racer's first physics step.
#include <string>
#include <vector>

namespace Game::Data
{
class TuningAssets
{
public:
    // Asset names (Platform::AssetRegistry) of the three movement variants per racer.
    static constexpr const char* PlayerFixedObstacleMoveData = "MovementData/PlayerFixedObstacle";
    static constexpr const char* PlayerNewObstacleMoveData = "MovementData/PlayerNewObstacle";
    static constexpr const char* PlayerABMoveData = "MovementData/PlayerAB";
    static constexpr const char* BotFixedObstacleMoveData = "MovementData/BotFixedObstacle";
    static constexpr const char* BotNewObstacleMoveData = "MovementData/BotNewObstacle";
    static constexpr const char* BotABMoveData = "MovementData/BotAB";
    static constexpr const char* PlayerInputData = "InputData";
    /// Folders of the two behaviour lists: entries are "<folder>/00", "<folder>/01", ... in file
    /// order, so AssetRegistry::GetAll<BotBehaviourData>(folder) returns the authored list.
    static constexpr const char* BotBehaviours = "BotBehaviours";
    static constexpr const char* BotBehavioursAbReactionTime = "BotBehavioursAbReactionTime";

    /// Reads every shipped file and registers the records (defaults where a file or field is bad).
    /// Returns the errors, each naming the file and field; they are also logged.
    static std::vector<std::string> LoadAll();
};
} // namespace Game::Data
