/*
 * Turns the experiment flags and the visual record into bank ids, and those into template names
 * and two starting floors. LoadVisual runs the whole chain: ChooseIds first, then Variant for the
 * floor and finish platform, and LoadGameobjectBank for the obstacle and middle wall lists.
 * Nothing is kept between calls; the results leave in the returned LevelVisuals. UpdateMaterials
 * stands apart from that chain and feeds one float to materials.
 */
#include "Assets/scripts/Presentation/VisualBanks.h"

#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Assets/scripts/Tuning/ImproveVisualConfig.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"

namespace
{
// Entry 0 is the plain variant, entry 1 the rounded one; a list without the rounded one keeps
// the plain one rather than reading past its end. A scene without any variant has none to lay.
std::string Variant(const std::vector<std::string>& variants, bool rounded, const char* what)
{
    if (variants.empty())
        return {};
    if (rounded && variants.size() < 2)
    {
        Platform::Log::Error(std::string("no rounded ") + what + " template; the plain one is used");
        return variants[0];
    }
    return variants[rounded ? 1 : 0];
}
} // namespace

VisualIds VisualBanks::ChooseIds(const ABTestingConfig& ab, const ImproveVisualConfig& visual)
{
    VisualIds ids;
    // -1 means that no content flag chose a bank; the tests for content >= 0 below rely on it.
    int32_t content = -1;
    // The first match wins, so curves together with fixedObstacles gives 12, not 11.
    if (ab.curves)
        content = 12;
    else if (ab.newObstacles || ab.newLevelsNewObstacles)
        content = 10;
    else if (ab.fixedObstacles)
        content = 11;

    if (ab.improveVisual)
    {
        ids.roundedTrack = visual.RoundedTrack;
        // A content flag outranks the visual record: content 10 with IdPlayerObstacle 3 gives 10.
        // The middle wall has no content id and follows the record alone.
        ids.playerObstacle = content >= 0 ? content : visual.IdPlayerObstacle;
        ids.opponentObstacle = content >= 0 ? content : visual.IdOpponentObstacle;
        ids.middleWall = visual.IdMiddleWall;
    }
    else
    {
        ids.playerObstacle = content >= 0 ? content : 0;
        // Without improveVisual both tracks share one id, and roundedTrack keeps its default of
        // false.
        ids.opponentObstacle = ids.playerObstacle;
        ids.middleWall = 0;
    }
    return ids;
}

std::shared_ptr<GameObjectBank> VisualBanks::GetBankFromId(const BankList& _bank, int32_t _id)
{
    return FirstBankOfId(_bank, _id);
}

void VisualBanks::LoadGameobjectBank(const BankList& _banks, std::vector<std::string>& _objs, int32_t _id,
                                     bool improveVisual)
{
    // An empty list returns before any log, and the caller's vector keeps what it held.
    if (_banks.empty())
        return;
    // With improveVisual off the requested id is not looked up at all: a content id of 12 from
    // ChooseIds still ends at bank 0.
    std::shared_ptr<GameObjectBank> chosen = improveVisual ? GetBankFromId(_banks, _id) : nullptr;
    if (!chosen)
        chosen = GetBankFromId(_banks, 0);
    if (!chosen)
    {
        Platform::Log::Error("no bank of id " + std::to_string(_id) + " nor of id 0 to fall back on");
        return;
    }
    _objs = chosen->Elements;
}

LevelVisuals VisualBanks::LoadVisual(const ABTestingConfig& ab, const ImproveVisualConfig& visual,
                                     const BankList& playerObstacleBank, const BankList& opponentObstacleBank,
                                     const BankList& middleWallBank,
                                     const std::vector<std::string>& trackBank,
                                     const std::vector<std::string>& finishLinePlatfornPrefab)
{
    const VisualIds ids = ChooseIds(ab, visual);
    LevelVisuals out;
    out.trackPrefab = Variant(trackBank, ids.roundedTrack, "floor");
    out.finishLinePlatform = Variant(finishLinePlatfornPrefab, ids.roundedTrack, "finish platform");
    LoadGameobjectBank(playerObstacleBank, out.obstaclesPlayerPrefab, ids.playerObstacle, ab.improveVisual);
    LoadGameobjectBank(opponentObstacleBank, out.obstaclesOpponentPrefab, ids.opponentObstacle,
                       ab.improveVisual);
    LoadGameobjectBank(middleWallBank, out.middleWallPrefab, ids.middleWall, ab.improveVisual);
    // Both starters come from the one floor template; without it their handles stay empty.
    if (!out.trackPrefab.empty())
    {
        const Platform::Quaternion none = Platform::Math::Euler(Platform::Vector3(0.f));
        out.playerTrackStarter = Platform::Handle<Platform::GameObject>(
            Platform::Templates::Instantiate(out.trackPrefab, {0.f, 0.15f, -9.f}, none));
        out.opponentTrackStarter = Platform::Handle<Platform::GameObject>(
            Platform::Templates::Instantiate(out.trackPrefab, {-2.4f, 0.15f, -5.f}, none));
    }
    return out;
}

void VisualBanks::UpdateMaterials(
    const std::vector<std::shared_ptr<Platform::Material>>& matsToFeedWithPlayerPos, float playerZ)
{
    for (const auto& material : matsToFeedWithPlayerPos)
        if (material)
            material->SetFloat("_PlayerZ", playerZ);
}
