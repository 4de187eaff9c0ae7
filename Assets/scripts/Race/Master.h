#pragma once
// The game master: owns the race's state holder, builds each level for the saved level number,
// starts the race on request, decides the winner at the finish line, runs the finish-mode
// bonus stretch to its end, computes the coin reward and reports to the publisher SDK and the
// rating. The layout itself is the LevelGenerator's.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Presentation/VisualBanks.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Fsm.h"
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Assets/scripts/Race/LevelLayout.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Material.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BackgroundManager;
class HitInfo;
class Obstacle;
class Opponent;
class Player;

class Master : public Quenlo::Pattern::SingletonMB<Master>
{
public:
    static constexpr const char* PlacementEndGame = "FS_EndGame";
    static constexpr const char* PlacementOnCollect = "FS_OnCollectReward";

    Master();

    // --- State ---
    ::Fsm<::GameState>& Fsm() { return m_fsm; }
    ::GameState GameState() const { return m_fsm.State(); }
    void SetGameState(::GameState state) { m_fsm.SetState(state); }
    bool GameOver() const { return gameOver; }
    /// Setting true also requests the end-of-race interstitial when the A/B flags allow it.
    void SetGameOver(bool value);
    int32_t RewardAmount() const { return m_RewardAmount; }
    void SetRewardAmount(int32_t value) { m_RewardAmount = value; }

    // --- Fields (scene data where noted) ---
    bool gameOver = false;
    std::shared_ptr<BoolEvent> m_eventOnWallCross;     // scene data
    std::shared_ptr<BoolEvent> m_eventOnLastWallCross; // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;     // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrashOnWall;   // scene data
    std::vector<Platform::Handle<Obstacle>> allObstacles;
    Platform::Handle<Player> m_player;
    Platform::Handle<Platform::Transform> playerTrans;
    Platform::Handle<Platform::Transform> m_playerTrack;
    Platform::Handle<Opponent> m_opponent;
    Platform::Handle<Platform::Transform> opponentTrans;
    Platform::Handle<Platform::Transform> m_opponentTrack;
    Platform::Handle<Platform::GameObject> tutoGO;                 // scene data
    Platform::Handle<Platform::GameObject> opponentStartingLineGO; // scene data
    int32_t wallCounter = 0;                                       // scene data
    bool m_playerIsWinner = false;
    int32_t rewardLevel = 0;
    int32_t m_RewardAmount = 0;
    Platform::Handle<Platform::Transform> obstaclesParentTrans;
    /// The chest at the end of the bonus stretch; set by generation.
    Platform::Handle<Platform::Animator> chest;
    /// Level materials that take the player's Z ("_PlayerZ"); scene data.
    std::vector<std::shared_ptr<Platform::Material>> matsToFeedWithPlayerPos;
    Platform::Handle<BackgroundManager> m_BackgroundManager;

    // --- Visual sets: candidate banks and variants (scene data), and the choice LoadVisual makes ---
    VisualBanks::BankList m_playerObstacleBank;
    VisualBanks::BankList m_opponentObstacleBank;
    VisualBanks::BankList m_middleWallBank;
    std::vector<std::string> obstaclesPlayerPrefab;
    std::vector<std::string> obstaclesOpponentPrefab;
    std::vector<std::string> middleWallPrefab;
    /// Floor piece variants: entry 0 plain, entry 1 rounded.
    std::vector<std::string> m_trackBank;
    std::string trackPrefab;
    /// Finish platform variants: entry 0 plain, entry 1 rounded.
    std::vector<std::string> m_finishLinePlatfornPrefab;
    std::string finishLinePlatform;
    /// The opponent's starting floor, made by LoadVisual at scene level.
    Platform::Handle<Platform::GameObject> opponentTrackStarter;

    // --- Level generation (scene data where noted) ---
    std::string finishLinePrefab;               // scene data
    std::shared_ptr<GlobalFloat> m_finalLength; // scene data
    float playerFinalLength = 0.f;
    std::vector<std::string> wallsPrefab;     // scene data
    std::string finalPlatformPrefab;          // scene data
    std::shared_ptr<GlobalFloat> m_lastWallZ; // scene data
    float lastWallZ = 0.f;
    float distanceFinishLineFirstWall = 0.f;                         // scene data
    float distanceBetweenWalls = 0.f;                                // scene data
    float largeurTrack = 0.f;                                        // scene data
    std::vector<std::shared_ptr<Platform::Material>> trackFinalMats; // scene data
    std::string multiplicateurTextPrefab;                            // scene data
    std::vector<Platform::Color> multiplicateurTextColors;           // scene data
    std::vector<int32_t> obstacleTypePlayer;
    std::vector<int32_t> obstacleTypeOpponent;
    std::vector<int32_t> middleWallType;
    std::vector<float> middleWallPosition;
    float playerFinishLineZ = 0.f;
    int32_t seedMult = 0;    // scene data
    int32_t seedAdd = 0;     // scene data
    std::string chestPrefab; // scene data
    /// What the last generation laid out.
    const LevelLayout& Layout() const { return m_layout; }

    // --- Engine reactions ---
    void Start() override;
    void Update() override;

    // --- Operations ---
    void LaunchRun();
    void Retry();
    void Reset();
    void WaitAndScreenIn();
    /// Coin haptics for 1.5 seconds; the reward screen starts it on the master.
    static Platform::Routine HapticCoinEarning();
    void OnWallPass(bool _);
    int32_t GetRewardCoins();

    void Init();
    /// Chooses the visual sets for the whole run from the active configuration (first frame).
    void LoadVisual();
    void InitReference();
    void UpdateMaterials();
    void OnCrossLine(bool _playerWon);
    void PlayerWon();
    void OpponentWon();
    void OnLastWallPass(bool _lastWall);
    void PlayerCrashOnWall(bool _);
    void OnGameFinish(bool _levelComplete);
    void OnAnyTargetHit(const HitInfo& _HitInfo);

    /// The saved level number (1 when no saved data exists).
    static int32_t SavedLevel();
    /// The level as reported to the SDK: five digits, zero-padded.
    static std::string LevelText(int32_t level);

protected:
    void OnDestroySpecific() override;

private:
    /// Lays out the level for the saved level number (LevelGenerator).
    void GenerateLevel();
    void DestroyLevel();
    void ShowTutorial(bool active);
    /// The tap control's hint: "Tap to shoot" in the hint's first text, its localisation silenced.
    void ShowTapHint();

    Platform::Routine WaitAndStart();
    Platform::Routine WaitAndTuto();
    Platform::Routine WaitAndScreenOutWin(bool _lastWallPass);
    Platform::Routine PlayerPushedBackWall();

    ::Fsm<::GameState> m_fsm{::GameState::OffGame};
    LevelLayout m_layout;
    bool m_subscribed = false;
};
