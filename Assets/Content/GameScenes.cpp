// The game's two scenes. The preload scene installs the player's cohort and hands over to "main"
// once configuration is ready; "main" holds the game master and what it talks to.
#include "Assets/Content/GameScenes.h"

#include "Assets/Content/BackgroundsContent.h"
#include "Assets/Content/CoinsContent.h"
#include "Assets/Content/ContentKit.h"
#include "Assets/Content/CrownTemplate.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/LevelScene.h"
#include "Assets/Content/LoadingFrame.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/ScreensContent.h"
#include "Assets/Content/SoundRecipes.h"
#include "Assets/scripts/Ball/TrajectoryManager.h"
#include "Assets/scripts/Input/InputManager.h"
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Assets/scripts/Race/IntEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/RaceManager.h"
#include "Assets/scripts/Race/UIManager.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Skins/ShopSkinViewer.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/CohortConfigData.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/Preload.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Material.h"
#include "Platform/Spline/SplineComponent.h"

#include <vector>

namespace
{
using Platform::GameObject;

constexpr float TransitionSeconds = 1.f;
constexpr float CrownScale = 0.55f;
constexpr float CrownHeight = 2.35f;
// The crown's glide to a new leader settles in about half a second; at the default rate it took
// seconds and hung between the two runners after every change of lead.
constexpr float CrownGlideRate = 6.f;
// Collectible labels of ball skins and body skins (Data/Meta/Labels.json).
constexpr int32_t BallLabel = 101;
constexpr int32_t SkinLabel = 102;

// The world parameter is there to fit the scene recipe's signature; the objects are made through
// GameObject::Create, which does not take it.
void BuildPreload(Platform::World&)
{
    GameObject& loader = GameObject::Create("RemoteConfigLoader");
    loader.AddComponent<RemoteConfigLoader>().m_cohortConfigData = CohortConfigData::Authored();
    GameObject::Create("Preload").AddComponent<Preload>();
    LoadingFrame::Build();
}

// The sound manager with the synthesised clips; it keeps itself across scene loads.
void BuildSoundManager()
{
    using Platform::AssetRegistry;
    using Platform::AudioClip;
    // One clip stands for the whole set. Install registers the clips under the same "Audio" prefix
    // before the first scene, so this covers a main scene built without it. It has to come before
    // the lookups below.
    if (!AssetRegistry::Has("Audio/shoot"))
        GameContent::SoundRecipes::RegisterAll("Audio");
    GameObject& object = GameObject::Create("SoundManager");
    Platform::AudioSource& source = object.AddComponent<Platform::AudioSource>();
    SoundManager& sound = object.AddComponent<SoundManager>();
    // Event channels are found by name. The race manager and the master ask for this same name, so
    // all three hold one event, and whichever asks first creates it. A different name here would
    // cut the sound off from the race without any error.
    sound.m_eventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    sound.source = Platform::Handle<Platform::AudioSource>(&source);
    sound.shoot = AssetRegistry::Get<AudioClip>("Audio/shoot");
    sound.target = AssetRegistry::Get<AudioClip>("Audio/target");
    sound.perfect = AssetRegistry::Get<AudioClip>("Audio/perfect");
    sound.finishLine = AssetRegistry::Get<AudioClip>("Audio/finishLine");
    sound.glass = AssetRegistry::Get<AudioClip>("Audio/glass");
    sound.opponentAh = AssetRegistry::Get<AudioClip>("Audio/opponentAh");
    sound.chestOpen = AssetRegistry::Get<AudioClip>("Audio/chestOpen");
}

// The holders that outlive the scene, made once: the saved data is created here, after the
// cohort is installed, so a first start takes the cohort's soundOn.
void BuildSurvivors(Platform::World&)
{
    // The static pointer tells whether an earlier main scene already made the holder; nothing here
    // sets it. Elo has no test of its own: it shares the saved data's object and is made together
    // with it.
    if (!PlayDataSP::control)
    {
        GameObject& saved = GameObject::Create("SavedData");
        saved.AddComponent<PlayDataSP>();
        saved.AddComponent<Elo>();
    }
    if (!SoundManager::control)
        BuildSoundManager();
    GameContent::BuildMetaRegistry();
}

// The race manager with the crown it keeps over the leader; made after the master it listens to.
void BuildRaceManager()
{
    using Platform::AssetRegistry;
    GameObject& anchor = GameObject::Create("CrownTarget");
    GameObject* crown = Platform::Templates::Instantiate(CrownTemplate::Crown, &anchor.GetTransform());
    RaceManager& race = GameObject::Create("RaceManager").AddComponent<RaceManager>();
    race.m_crownTarget = Platform::Handle<Platform::Transform>(&anchor.GetTransform());
    race.m_crown = Platform::Handle<Platform::Transform>(crown ? &crown->GetTransform() : nullptr);
    // Small and clear of the leader's head: from the race camera behind the player a full-size
    // crown hid the track ahead.
    anchor.GetTransform().SetLocalScale(Platform::Vector3(CrownScale));
    race.m_crownHeight = CrownHeight;
    race.m_moveSpeed = CrownGlideRate;
    race.m_eventOnWallCross = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventWallCross);
    race.m_eventOnLastWallCross = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventLastWallCross);
    race.m_eventOnCrossLine = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    race.m_eventShowFreezeOpportunity =
        AssetRegistry::GetOrCreate<GeneralEvent<>>(GameContent::EventShowFreezeOpportunity);
    race.m_totalFinalWall = GameContent::WallCounter;
    // The walls' glow appears while the camera glides to the bonus stretch, over the same time.
    AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableTransitionTime)->Value = TransitionSeconds;
}

// Collects the bot behaviours below an asset folder as values. The list is a snapshot taken when
// the scene is built: later changes to an asset do not reach it, and changes to the list leave the
// assets alone. A folder that yields nothing gives an empty list.
std::vector<Game::Data::BotBehaviourData> Behaviours(const char* folder)
{
    std::vector<Game::Data::BotBehaviourData> list;
    for (const auto& behaviour : Platform::AssetRegistry::GetAll<Game::Data::BotBehaviourData>(folder))
        list.push_back(*behaviour);
    return list;
}

// The ice block the frozen bot stands in: a pale, see-through block a little larger than a runner.
GameObject& BuildIce()
{
    auto ice =
        Platform::Material::Create(Platform::ShaderKind::Lit, Platform::Color{0.7f, 0.9f, 1.f, 0.45f}, "Ice");
    // The colour's alpha of 0.45 is paired with the transparent mode, so the frozen bot can be
    // seen through the block.
    ice->SetTransparent(true);
    GameObject& block = GameObject::Create("IceBlock");
    // The block is raised above the bot's feet, so the ice itself stands from the floor up.
    GameObject& body = ContentKit::Child(block.GetTransform(), "Ice", Platform::Vector3(0.f, 0.6f, 0.f));
    // The box is 2.2 tall and centred 0.6 above the block's origin, so it reaches from 0.5 below
    // that origin to 1.7 above it. With the origin 0.5 over the floor, the ice stands exactly on
    // the floor; change the height and the offset together.
    ContentKit::Draw(body, ContentKit::BoxMesh(Platform::Vector3(1.2f, 2.2f, 1.2f)), ice);
    return block;
}

// The two set-up managers with their tunings, the bot's skill lists and the freeze's ice and look.
void BuildRacerManagers(GameObject& playerRunner, GameObject& botRunner)
{
    using Game::Data::MovementData;
    using Game::Data::TuningAssets;
    using Platform::AssetRegistry;
    PlayerManager& players = GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
    players.m_player = Platform::Handle<Platform::Transform>(&playerRunner.GetTransform());
    // The movement tunings are fetched with Get, not created on demand as the events are.
    // TuningAssets::LoadAll must therefore have run before this scene is built, which Install sees
    // to.
    players.m_FixedObstacleMoveData =
        AssetRegistry::Get<MovementData>(TuningAssets::PlayerFixedObstacleMoveData);
    players.m_NewObstacleMoveData = AssetRegistry::Get<MovementData>(TuningAssets::PlayerNewObstacleMoveData);
    players.m_ABMoveData = AssetRegistry::Get<MovementData>(TuningAssets::PlayerABMoveData);
    players.m_viewRVEvent = AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventStartBoostVideo);
    players.m_selectBallSkinEvent = AssetRegistry::GetOrCreate<IntEvent>(GameContent::EventSelectBallSkin);
    ShopSkinViewer& skins = GameObject::Create("ShopSkinViewer").AddComponent<ShopSkinViewer>();
    // Copied from the player manager, so this must follow the assignment above. Both then hold the
    // same event object, which is what connects a ball skin's selection between them.
    skins.m_selectBallSkinEvent = players.m_selectBallSkinEvent;
    players.m_skinViewer = Platform::Handle<ShopSkinViewer>(&skins);
    players.m_ballLabel = BallLabel;
    players.m_skinLabel = SkinLabel;
    players.m_feverBall = LevelPieceTemplates::BallFever;

    OpponentManager& opponents = GameObject::Create("OpponentManager").AddComponent<OpponentManager>();
    opponents.m_opponent = Platform::Handle<Platform::Transform>(&botRunner.GetTransform());
    opponents.m_FixedObstacleMoveData =
        AssetRegistry::Get<MovementData>(TuningAssets::BotFixedObstacleMoveData);
    opponents.m_NewObstacleMoveData = AssetRegistry::Get<MovementData>(TuningAssets::BotNewObstacleMoveData);
    opponents.m_botABMoveData = AssetRegistry::Get<MovementData>(TuningAssets::BotABMoveData);
    // The two lists come from separate folders, so a behaviour added to one does not appear in the
    // other.
    opponents.m_allBotBehaviours = Behaviours(TuningAssets::BotBehaviours);
    opponents.m_allBotBehavioursAbReactionTime = Behaviours(TuningAssets::BotBehavioursAbReactionTime);
    opponents.m_iceObject = Platform::Handle<GameObject>(&BuildIce());
    // This material is kept in the registry under its name, unlike the ice, which is made anew for
    // each scene. Shader and colour are set on every build, so the look does not depend on who
    // created the entry.
    auto frozen = AssetRegistry::GetOrCreate<Platform::Material>("Materials/OpponentFrozen");
    frozen->SetShader(Platform::ShaderKind::Lit);
    frozen->SetMainColor(Platform::Color{0.55f, 0.8f, 1.f, 1.f});
    opponents.m_materialFreeze = frozen;
}

// Builds the playing scene from the bottom up. The surviving holders come first, then the two
// runners, because the racer managers and the bot's controller take handles to them. The camera
// and the master follow, then the race manager that listens to the master, and last the screens
// and the confetti, which need what stands before them. Keep this order when adding a step:
// handles are taken from objects that already exist.
void BuildMain(Platform::World& world)
{
    BuildSurvivors(world);

    // The identity rotation, with w first: the racers keep the direction in which their templates
    // are built.
    const Platform::Quaternion facingForward(1.f, 0.f, 0.f, 0.f);
    // The result is dereferenced at once, here and for the bot, so both racer templates must be
    // registered before this scene is built. The bot starts 2.4 to the player's left and 4 ahead
    // of it, at z 3 against -1.
    GameObject& playerRunner =
        *Platform::Templates::Instantiate(RacerModel::PlayerTemplate, {0.f, 0.f, -1.f}, facingForward);
    GameObject& botRunner =
        *Platform::Templates::Instantiate(RacerModel::OpponentTemplate, {-2.4f, 0.f, 3.f}, facingForward);
    // The bot aims exactly while well behind the player and chooses targets by its place.
    botRunner.GetComponent<OpponentController>()->m_playerTrans =
        Platform::Handle<Platform::Transform>(&playerRunner.GetTransform());

    BuildRacerManagers(playerRunner, botRunner);
    BackgroundsContent::Configure(GameObject::Create("BackgroundManager").AddComponent<BackgroundManager>());
    GameObject& trajectories = GameObject::Create("TrajectoryManager");
    // The spline is added first, so it is already on the object when the trajectory manager joins
    // it.
    trajectories.AddComponent<Platform::SplineComponent>();
    trajectories.AddComponent<TrajectoryManager>();

    GameObject& ui = GameObject::Create("UI");
    GameObject& classic = GameObject::Create("ClassicRewardUi", &ui.GetTransform());
    GameObject& improved = GameObject::Create("ImproveRewardUi", &ui.GetTransform());
    // Both reward layouts start hidden, and the UIManager below receives handles to them.
    classic.SetActive(false);
    improved.SetActive(false);
    UIManager& layouts = ui.AddComponent<UIManager>();
    layouts.m_classicRewardUi = Platform::Handle<Platform::GameObject>(&classic);
    layouts.m_improveRewardUi = Platform::Handle<Platform::GameObject>(&improved);

    // These two are bare objects that the master receives as handles further down.
    GameObject& tuto = GameObject::Create("Tuto");
    GameObject& startingLine = GameObject::Create("OpponentStartingLine");

    LevelScene::BuildCamera();
    Master& master = GameObject::Create("Master").AddComponent<Master>();
    // The four channels are looked up by the names in GameContent.h. Three of them are also wired
    // to the race manager; the crash event goes to the master alone in this function.
    master.m_eventOnCrossLine = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    master.m_eventOnWallCross = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventWallCross);
    master.m_eventOnLastWallCross =
        Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventLastWallCross);
    master.m_eventOnCrashOnWall =
        Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrashOnWall);
    master.tutoGO = Platform::Handle<Platform::GameObject>(&tuto);
    master.opponentStartingLineGO = Platform::Handle<Platform::GameObject>(&startingLine);
    master.wallCounter = GameContent::WallCounter;
    LevelScene::Configure(master);
    // Input shares the master's object, so the two are deactivated or destroyed together.
    master.GetGameObject().AddComponent<InputManager>();
    BuildRaceManager();
    GameContent::BuildScreens();
    CoinsContent::BuildConfetti();
}
} // namespace

// Stores the two recipes under their names and builds nothing yet. It must run before Install
// loads "preload" by name, and the names must match the strings used to load the scenes.
void GameContent::RegisterScenes()
{
    Platform::Scenes::Register("preload", &BuildPreload);
    Platform::Scenes::Register("main", &BuildMain);
}
