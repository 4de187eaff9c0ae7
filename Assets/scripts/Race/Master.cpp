/*
 * Runs a race from level set-up to reward, mostly in answer to scene events. Start picks the
 * visuals, binds the racers and events, then calls Init, which builds the saved level and leaves
 * the state at GameInit until LaunchRun moves it to GameMode. A finish-line crossing then ends the
 * race at once or, for a win beyond level 1, opens FinishMode, where wall passes raise rewardLevel
 * until the last wall or a crash. The wall handlers share gameOver as their guard, and rewardLevel
 * feeds both the coins and the reported score. Retry and Reset destroy the level and go through
 * Init again.
 */
#include "Assets/scripts/Race/Master.h"

#include "Assets/QuenloPackages/Localization/Translator.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/LevelGenerator.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/UI/Text.h"

#include <cmath>
#include <cstdio>

namespace
{
Platform::Sdk::PublisherSdk& Sdk()
{
    return Platform::Sdk::SdkLocator::Publisher();
}

// The reward screen is the one receiver of the coins; with no screen instance nothing is paid out.
void GiveReward(int32_t amount)
{
    if (RewardScreen* screen = RewardScreen::Instance())
        screen->EarnCoinsAmount(amount);
}

void ReportToRating(bool isWin)
{
    if (Elo* elo = Elo::Instance.Get())
        elo->OnGameOver(isWin);
    else
        Platform::Log::Error("Master: no rating to report the race to");
}

// The player manager's racer is always a Player.
Player* ManagedPlayer()
{
    // Gives null when the manager or its racer is missing or is no Player; InitReference then
    // stores empty handles, which the later code checks before use.
    PlayerManager* players = PlayerManager::Instance();
    Player* player = players ? dynamic_cast<Player*>(players->Racer()) : nullptr;
    PLATFORM_ASSERT(player, nullptr);
    return player;
}
} // namespace

Master::Master() = default;

int32_t Master::SavedLevel()
{
    const PlayDataSP* data = PlayDataSP::control.Get();
    return data ? data->level : 1;
}

std::string Master::LevelText(int32_t level)
{
    // Level 7 gives "00007", while a number above 99999 keeps all its digits. Even the longest
    // int32_t, 11 characters with its sign, fits with the terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%05d", int(level));
    return text;
}

void Master::SetGameOver(bool value)
{
    gameOver = value;
    // With fsOnCollect set, the interstitial is left to WaitAndScreenIn, so for given flags only
    // one of the two placements can ask. Level 1 shows none unless fsInTuto is set.
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    if (value && !ab.fsOnCollect && (ab.fsInTuto || SavedLevel() >= 2))
        Sdk().ShowInterstitial({}, false, PlacementEndGame);
}

void Master::Start()
{
    Sdk().SetInterstitialDisplayConditions(10, 10, 1, -1);
    // The generator that Init runs is handed this whole object, so the chosen prefabs and the
    // racer handles are filled in before it.
    LoadVisual();
    InitReference();
    Init();
}

void Master::LoadVisual()
{
    auto v = VisualBanks::LoadVisual(RemoteConfigLoader::ABTestingConfig, RemoteConfigLoader::VisualConfig,
                                     m_playerObstacleBank, m_opponentObstacleBank, m_middleWallBank,
                                     m_trackBank, m_finishLinePlatfornPrefab);
    obstaclesPlayerPrefab = v.obstaclesPlayerPrefab;
    obstaclesOpponentPrefab = v.obstaclesOpponentPrefab;
    middleWallPrefab = v.middleWallPrefab;
    trackPrefab = v.trackPrefab;
    finishLinePlatform = v.finishLinePlatform;
    opponentTrackStarter = v.opponentTrackStarter;
}

void Master::Update()
{
    UpdateMaterials();
}

void Master::InitReference()
{
    m_BackgroundManager = Platform::Handle<BackgroundManager>(BackgroundManager::Instance());

    // The handles are refreshed on each call, but the events are joined only once, guarded by
    // m_subscribed; a second Add would risk counting one wall pass twice.
    Player* player = ManagedPlayer();
    m_player = Platform::Handle<Player>(player);
    playerTrans = player ? Platform::Handle<Platform::Transform>(&player->GetTransform()) : nullptr;

    OpponentManager* opponents = OpponentManager::Instance();
    ::Racer* bot = opponents ? opponents->Racer() : nullptr;
    // A racer that is not an Opponent leaves m_opponent empty, yet opponentTrans still follows it.
    m_opponent = Platform::Handle<Opponent>(dynamic_cast<Opponent*>(bot));
    opponentTrans = bot ? Platform::Handle<Platform::Transform>(&bot->GetTransform()) : nullptr;

    if (m_subscribed)
        return;
    m_subscribed = true;
    Cible::OnAnyTargetHit.Add(this, &Master::OnAnyTargetHit);
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Add(this, &Master::OnCrossLine);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Add(this, &Master::PlayerCrashOnWall);
    if (m_eventOnWallCross)
        m_eventOnWallCross->EventGeneral.Add(this, &Master::OnWallPass);
}

void Master::OnDestroySpecific()
{
    // Undoes exactly what InitReference added. The target event is static and the others are
    // shared, so they can outlive this object and must not keep calling it.
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &Master::OnCrossLine);
    if (m_eventOnWallCross)
        m_eventOnWallCross->EventGeneral.Remove(this, &Master::OnWallPass);
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Remove(this, &Master::PlayerCrashOnWall);
    Cible::OnAnyTargetHit.Remove(this, &Master::OnAnyTargetHit);
}

void Master::Init()
{
    Sdk().ShowBanner({});
    Sdk().ShowConsentBanner();
    allObstacles.clear();
    // The master stays disabled from here until WaitAndStart enables it, so the materials get
    // their first player Z from the direct call below instead of from Update.
    SetEnabled(false);
    // Both must be cleared for every race: a leftover gameOver would make OnWallPass and
    // PlayerCrashOnWall ignore the new race, and a leftover rewardLevel would inflate its coins.
    rewardLevel = 0;
    gameOver = false;
    GenerateLevel();
    UpdateMaterials();
    if (Platform::GameObject* tuto = tutoGO.Get(); tuto && tuto->ActiveSelf())
        tuto->SetActive(false);
    if (RemoteConfigLoader::ABTestingConfig.tapControl)
        ShowTapHint();
    int index = 0;
    if (BackgroundManager* backgrounds = m_BackgroundManager.Get();
        backgrounds && backgrounds->GetCurrentBackgroundIndex(index))
        backgrounds->SetBackground(index);
    if (Platform::GameObject* line = opponentStartingLineGO.Get())
    {
        // Level 1 runs without the opponent's starting line; comparing with ActiveSelf first skips
        // needless switches.
        const bool active = SavedLevel() != 1;
        if (line->ActiveSelf() != active)
            line->SetActive(active);
    }
    SetGameState(::GameState::GameInit);
}

void Master::GenerateLevel()
{
    m_layout = LevelGenerator(*this).GenerateLevel(SavedLevel());
}

void Master::DestroyLevel()
{
    if (Platform::Transform* level = obstaclesParentTrans.Get())
        GetGameObject().GetWorld().Destroy(&level->GetGameObject());
}

void Master::UpdateMaterials()
{
    if (const Platform::Transform* player = playerTrans.Get())
        VisualBanks::UpdateMaterials(matsToFeedWithPlayerPos, player->Position().z);
}

void Master::ShowTapHint()
{
    // Init hides the hint just before this call, so the wording is changed before ShowTutorial
    // brings it up.
    Platform::GameObject* tuto = tutoGO.Get();
    if (!tuto)
        return;
    if (Platform::Text* text = tuto->GetComponentInChildren<Platform::Text>(true))
        text->SetText("Tap to shoot");
    // Its localisation would otherwise write its own word back over this one when the hint shows.
    if (auto* translator = tuto->GetComponentInChildren<QuenloPackages::Localization::Translator>(true))
    {
        translator->AtStart = false;
        translator->AtEnable = false;
        translator->SetEnabled(false);
    }
}

void Master::ShowTutorial(bool active)
{
    if (Platform::GameObject* tuto = tutoGO.Get(); tuto && tuto->ActiveSelf() != active)
        tuto->SetActive(active);
}

void Master::LaunchRun()
{
    // The master is enabled one frame later, whereas the state changes and the SDK hears of the
    // start right away. Only level 1 also gets the hint, after a second.
    StartRoutine(WaitAndStart());
    if (SavedLevel() == 1)
        StartRoutine(WaitAndTuto());
    SetGameState(::GameState::GameMode);
    Sdk().GameStarted(LevelText(SavedLevel()));
}

Platform::Routine Master::WaitAndStart()
{
    co_await Platform::NextFrame();
    SetEnabled(true);
}

Platform::Routine Master::WaitAndTuto()
{
    co_await Platform::WaitSeconds(1.0);
    ShowTutorial(true);
}

void Master::OnCrossLine(bool _playerWon)
{
    // Only the first racer over the line counts: both outcomes leave GameMode, so the other
    // racer's later crossing is dropped here.
    if (GameState() != ::GameState::GameMode)
        return;
    if (_playerWon)
        PlayerWon();
    else
        OpponentWon();
}

void Master::PlayerWon()
{
    m_playerIsWinner = true;
    // Beyond level 1 the win only opens the bonus stretch. gameOver stays false so that wall
    // passes still count, and coins and reports wait for the stretch to end.
    if (SavedLevel() != 1)
    {
        SetGameState(::GameState::FinishMode);
        return;
    }
    SetGameOver(true);
    ShowTutorial(false);
    m_fsm.SetState(::GameState::OffGame);
    // Level 1 pays out at once; with no wall passed that is 20 coins.
    GiveReward(GetRewardCoins());
    OnGameFinish(true);
    if (Player* player = m_player.Get())
        player->SetDance();
}

void Master::OpponentWon()
{
    m_playerIsWinner = false;
    SetGameOver(true);
    SetGameState(::GameState::OffGame);
    OnGameFinish(false);
    // The first level is not scored: its loss, like its win, leaves the rating alone.
    if (SavedLevel() != 1)
        ReportToRating(false);
}

void Master::OnWallPass(bool)
{
    // A pass after the race ended (last wall or crash) counts nothing and ends nothing again,
    // so the rating and the SDK hear of one race once.
    if (gameOver)
        return;
    // Counted before the comparison, so with a wallCounter of 3 the third pass ends the race.
    ++rewardLevel;
    if (rewardLevel == wallCounter)
        OnLastWallPass(true);
}

void Master::OnLastWallPass(bool _lastWall)
{
    if (m_eventOnLastWallCross)
        m_eventOnLastWallCross->EventGeneral.Invoke(_lastWall);
    // Set here and not in the routine, so a wall touched during the wait cannot raise rewardLevel,
    // and the coins paid later match the score reported now.
    SetGameOver(true);
    OnGameFinish(true);
    ReportToRating(true);
    StartRoutine(WaitAndScreenOutWin(_lastWall));
}

Platform::Routine Master::WaitAndScreenOutWin(bool _lastWallPass)
{
    co_await Platform::WaitSeconds(1.0);
    // The handles are read afresh after each wait, because the objects may have gone in the
    // meantime. The dance starts at 1.0 second; the state change, coins and chest follow at 1.4.
    if (Player* player = m_player.Get())
        player->SetDance();
    co_await Platform::WaitSeconds(0.4);
    SetGameState(::GameState::OffGame);
    GiveReward(GetRewardCoins());
    if (Platform::Animator* animator = chest.Get(); animator && _lastWallPass)
        animator->SetTrigger("Activate");
    if (SoundManager* sound = SoundManager::control.Get())
        sound->ChestOpen();
    co_await Platform::WaitSeconds(2.0);
}

void Master::PlayerCrashOnWall(bool)
{
    // Like a wall pass, a crash after the race ended (a second one, or after the last wall)
    // must not score, report or reward the race again.
    if (gameOver)
        return;
    if (Player* player = m_player.Get())
        player->SetRun(false, false);
    // Hitting a wall in the bonus stretch still counts as a won race; it merely stops the
    // counting. After two passed walls the crash pays (1 + 2 * 0.5) * 20 = 40 coins.
    SetGameOver(true);
    OnGameFinish(true);
    ReportToRating(true);
    StartRoutine(PlayerPushedBackWall());
}

Platform::Routine Master::PlayerPushedBackWall()
{
    // A player at Z 50 is pushed back to Z 43. The coins follow 0.9 seconds after the crash, and
    // here they are given before the state turns to OffGame.
    if (Player* player = m_player.Get())
        player->PushBack(player->GetTransform().Position().z - 7.f);
    co_await Platform::WaitSeconds(0.5);
    if (Player* player = m_player.Get())
        player->SetDance();
    co_await Platform::WaitSeconds(0.4);
    GiveReward(GetRewardCoins());
    m_fsm.SetState(::GameState::OffGame);
    co_await Platform::WaitSeconds(2.0);
}

int32_t Master::GetRewardCoins()
{
    // 20 coins as a base plus 10 for each wall passed: rewardLevel 0 gives 20 and 3 gives 50. The
    // result is also kept in m_RewardAmount.
    m_RewardAmount = int32_t(std::lround((1.0 + rewardLevel * 0.5) * 20.0));
    return m_RewardAmount;
}

void Master::OnGameFinish(bool _levelComplete)
{
    // The level is added to the reported score only, not to the coins: 3 walls on level 12 report
    // 15 with the flag on and 3 without it. A loss reports 0.
    int32_t score = rewardLevel;
    if (RemoteConfigLoader::ABTestingConfig.appRaterMoreFrequent > 0)
        score += SavedLevel();
    Sdk().GameFinished(_levelComplete, _levelComplete ? float(score) : 0.f, LevelText(SavedLevel()));
}

void Master::WaitAndScreenIn()
{
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    // The counterpart of the check in SetGameOver, with fsOnCollect the other way round. Nothing
    // waits here, despite the name.
    if (ab.fsOnCollect && (ab.fsInTuto || SavedLevel() >= 2))
        Sdk().ShowInterstitial({}, false, PlacementOnCollect);
}

Platform::Routine Master::HapticCoinEarning()
{
    float elapsed = 0.f;
    float sinceLast = 0.f;
    while (elapsed < 1.5f)
    {
        elapsed += Platform::Time::DeltaTime();
        sinceLast += Platform::Time::DeltaTime();
        // At most one pulse per frame, and the surplus time is dropped: with frames of 0.02
        // seconds the sum reaches 0.06 on every third frame and starts again from 0.
        if (sinceLast > 0.05f)
        {
            sinceLast = 0.f;
            HapticManager::CoinEarned();
        }
        co_await Platform::NextFrame();
    }
}

void Master::OnAnyTargetHit(const HitInfo& _HitInfo)
{
    // The null check on the target ends this chain, so Obstacle() below is called only on a real
    // target.
    if (_HitInfo.m_Team != 1 || !_HitInfo.m_IsPerfectHit || !_HitInfo.m_Target)
        return;
    const Obstacle* obstacle = _HitInfo.m_Target->Obstacle();
    if (obstacle && obstacle->HasPerfectHit())
        HapticManager::Perfect();
}

void Master::Retry()
{
    DestroyLevel();
    Init();
}

void Master::Reset()
{
    if (PlayDataSP* data = PlayDataSP::control.Get())
    {
        // Must come before Init, which builds whatever level SavedLevel returns; otherwise the
        // same level would be laid out again. Without saved data that is level 1.
        data->AdvanceLevel();
        data->Save();
    }
    else
        Platform::Log::Error("Master: no saved data to advance");
    DestroyLevel();
    Init();
}
