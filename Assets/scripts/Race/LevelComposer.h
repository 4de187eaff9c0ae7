#pragma once
// Seeds the global random sequence for a level and composes it: a hand-made row, or draws for a
// generated level (both tracks, then the middle walls). Nothing is placed here; the draws stop
// where placement begins, so the sequence is then where the placement expects it.
#include "Assets/scripts/Race/LevelComposition.h"

#include <cstdint>

class ABTestingConfig;

class LevelComposer
{
public:
    /// The scene's part: the template counts of the chosen banks, which the draws range over,
    /// and the seed formula's coefficients.
    class SceneData
    {
    public:
        int32_t playerTemplates = 0;
        int32_t opponentTemplates = 0;
        int32_t middleWallTemplates = 0;
        int32_t seedMult = 0;
        int32_t seedAdd = 0;
    };

    /// `previous` is the last level's composition: a level without a row of its own keeps its
    /// arrays until the draws replace them.
    static LevelComposition Compose(int32_t level, const ABTestingConfig& ab, const SceneData& scene,
                                    const LevelComposition& previous);

    /// `sizeList` independent draws in [0, count).
    static std::vector<int32_t> ComputeTrack(int32_t count, int32_t sizeList);

    /// l: how many of the first candidates may hold a middle wall on a level of estimated length
    /// S (those strictly below S − 24, less one); 0 or less means none.
    static int32_t MiddleWallPlaces(float estimatedLength);

    /// S: the estimated lengths of both tracks' obstacles added up.
    static float EstimatedLength(const LevelComposition& level, bool curves);
};
