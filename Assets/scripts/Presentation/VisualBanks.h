#pragma once
// The choice of visual banks for the whole run, made once on the game master's first frame,
// and the feed of the player's position into level materials. The game master calls these
// with its own fields and the active configuration records.
#include "Assets/scripts/Presentation/GameObjectBank.h"
#include "Assets/scripts/Presentation/LevelVisuals.h"
#include "Assets/scripts/Presentation/VisualIds.h"
#include "Platform/Render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ABTestingConfig;
class ImproveVisualConfig;

class VisualBanks
{
public:
    using BankList = std::vector<std::shared_ptr<GameObjectBank>>;

    /// Bank ids for the cohort: 12 with curves, else 10 with new obstacles (either flag), else 11
    /// with fixed obstacles, else the visual record's ids (with improveVisual) or 0.
    static VisualIds ChooseIds(const ABTestingConfig& ab, const ImproveVisualConfig& visual);

    /// The first bank of that id, or none.
    static std::shared_ptr<GameObjectBank> GetBankFromId(const BankList& _bank, int32_t _id);

    /// `_objs` = the Elements of the bank of `_id` (with improveVisual), falling back to bank 0
    /// (always without improveVisual). Leaves `_objs` as it is, with a logged error, when the list
    /// is empty or has no bank 0 to fall back on.
    static void LoadGameobjectBank(const BankList& _banks, std::vector<std::string>& _objs, int32_t _id,
                                   bool improveVisual);

    /// The whole choice: floor and finish platform, the three template arrays, and the two
    /// starting floors created at scene level ((0, 0.15, -9) and (-2.4, 0.15, -5)). Empty
    /// variant lists give no floor, no finish platform and no starting floors, silently (a scene
    /// whose level pieces are not authored yet).
    static LevelVisuals LoadVisual(const ABTestingConfig& ab, const ImproveVisualConfig& visual,
                                   const BankList& playerObstacleBank, const BankList& opponentObstacleBank,
                                   const BankList& middleWallBank, const std::vector<std::string>& trackBank,
                                   const std::vector<std::string>& finishLinePlatfornPrefab);

    /// Sets "_PlayerZ" on every material of the list that exists.
    static void UpdateMaterials(const std::vector<std::shared_ptr<Platform::Material>>& matsToFeedWithPlayerPos,
                                float playerZ);
};
