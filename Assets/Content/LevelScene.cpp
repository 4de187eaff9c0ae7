#include "Assets/Content/LevelScene.h"

#include "Assets/Content/BonusStretchStage.h"
#include "Assets/Content/CrownTemplate.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/ObstacleTemplates.h"
#include "Assets/scripts/Presentation/CameraBehaviour.h"
#include "Assets/scripts/Presentation/CameraSetting.h"
#include "Assets/scripts/Presentation/GameObjectBank.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace LevelScene
{
namespace
{
// Seeds of neighbouring levels lie a large prime apart; the generator's seeding spreads them.
constexpr int32_t SeedMult = 7919;
constexpr int32_t SeedAdd = 1337;
// After the finish platform the runner has time to settle before the first automatic throw.
constexpr float DistanceFinishLineFirstWall = 12.f;
// Long enough between walls for a throw to land and the pieces to clear before the next.
constexpr float DistanceBetweenWalls = 14.f;
// The multiplier walls are 8 wide; the bonus floor runs just beyond their pillars.
constexpr float LargeurTrack = 8.4f;

// Banks 0, 10, 11 and 12 of one list, each holding what `elements` gives for its id.
VisualBanks::BankList Banks(const std::string& folder,
                            const std::function<std::vector<std::string>(int32_t)>& elements)
{
    VisualBanks::BankList banks;
    for (int32_t id : {0, 10, 11, 12})
    {
        auto bank = Platform::AssetRegistry::GetOrCreate<GameObjectBank>(folder + "/" + std::to_string(id));
        bank->Id = id;
        bank->Elements = elements(id);
        banks.push_back(bank);
    }
    return banks;
}
} // namespace

void RegisterTemplates()
{
    if (Platform::Templates::Has(LevelPieceTemplates::TrackPiece))
        return;
    ObstacleTemplates::Register();
    LevelPieceTemplates::Register();
    CrownTemplate::Register();
    BonusStretchStage::Register();
}

void BuildCamera()
{
    Platform::GameObject& cameraObject = Platform::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetFieldOfView(55.f);
    camera.SetBackgroundColor(LevelMaterials::Sky);
    camera.SetClipPlanes(0.3f, 400.f);
    cameraObject.AddComponent<CameraSetting>();
    auto& behaviour = cameraObject.AddComponent<CameraBehaviour>();
    behaviour.m_transitionTime =
        Platform::AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableTransitionTime);

    // Light from behind the runners' right shoulder: fronts of obstacles and targets are lit.
    Platform::GameObject& sun = Platform::GameObject::Create("Directional Light");
    sun.AddComponent<Platform::Light>().SetIntensity(0.9f);
    sun.GetTransform().SetEulerAngles(Platform::Vector3(50.f, -30.f, 0.f));
    Platform::RenderSettings::SetAmbientLight(Platform::Color{0.42f, 0.44f, 0.5f, 1.f});
}

void Configure(Master& master)
{
    master.m_playerObstacleBank =
        Banks("Banks/PlayerObstacles", [](int32_t id) { return ObstacleTemplates::Bank(id, true); });
    master.m_opponentObstacleBank =
        Banks("Banks/OpponentObstacles", [](int32_t id) { return ObstacleTemplates::Bank(id, false); });
    master.m_middleWallBank =
        Banks("Banks/MiddleWalls", [](int32_t) { return ObstacleTemplates::MiddleWalls(); });
    master.m_trackBank = {LevelPieceTemplates::TrackPiece, LevelPieceTemplates::TrackPieceRounded};
    master.m_finishLinePlatfornPrefab = {LevelPieceTemplates::FinishPlatform,
                                         LevelPieceTemplates::FinishPlatformRounded};
    master.finishLinePrefab = LevelPieceTemplates::FinishLine;
    master.m_finalLength =
        Platform::AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableFinalLength);
    master.m_lastWallZ = Platform::AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableLastWallZ);
    master.wallsPrefab = LevelPieceTemplates::MultiplierWalls();
    master.finalPlatformPrefab = LevelPieceTemplates::FinalPlatform;
    master.distanceFinishLineFirstWall = DistanceFinishLineFirstWall;
    master.distanceBetweenWalls = DistanceBetweenWalls;
    master.largeurTrack = LargeurTrack;
    master.trackFinalMats.clear();
    for (int i = 0; i <= LevelPieceTemplates::MultiplierWallCount; ++i)
        master.trackFinalMats.push_back(LevelMaterials::Get("Final" + std::to_string(i)));
    master.multiplicateurTextPrefab = LevelPieceTemplates::MultiplierText;
    // From cool to hot as the multiplier grows; the last one is gold, like the chest.
    master.multiplicateurTextColors = {
        {0.3f, 0.75f, 1.f, 1.f}, {0.35f, 0.9f, 0.5f, 1.f}, {1.f, 0.9f, 0.25f, 1.f},
        {1.f, 0.6f, 0.2f, 1.f},  {1.f, 0.35f, 0.35f, 1.f}, {1.f, 0.8f, 0.15f, 1.f},
    };
    master.seedMult = SeedMult;
    master.seedAdd = SeedAdd;
    master.chestPrefab = LevelPieceTemplates::Chest;
    master.matsToFeedWithPlayerPos = {LevelMaterials::Get("Floor")};
    if (!RaceTrace::Path.empty())
    {
        RaceTrace& trace = master.GetGameObject().AddComponent<RaceTrace>();
        trace.m_eventOnCrossLine =
            Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
        trace.m_eventOnWallCross =
            Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventWallCross);
        trace.m_eventOnCrashOnWall =
            Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrashOnWall);
    }
}
} // namespace LevelScene
