#pragma once
// The main scene's cast for game-master tests, with racers, background and sound that record
// what the master asks of them.
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"

#include <string>
#include <vector>

// The overrides do not call Player's own versions, so the runner is not set running or pushed back
// when the master asks for it. Each call is kept as text, for example "SetRun(true, false)", which
// lets a test compare order and arguments together.
struct RecordingPlayer : Player
{
    std::vector<std::string> calls;
    // Only what the master asks is recorded, not the body's own reaction to the state changes.
    void OnStateChanged(GameState, GameState) override {}
    void SetRun(bool run, bool changeAnim) override
    {
        calls.push_back(std::string("SetRun(") + (run ? "true" : "false") + ", " +
                        (changeAnim ? "true" : "false") + ")");
    }
    // The cast cuts off the fraction, so 12.7 is recorded as "PushBack(12)".
    void PushBack(float finalZ) override { calls.push_back("PushBack(" + std::to_string(int(finalZ)) + ")"); }
    void SetDance() override { calls.push_back("SetDance"); }
};

struct RecordingBackgrounds : BackgroundManager
{
    int index = -1; // -1: no backgrounds
    std::vector<int> shown;
    bool GetCurrentBackgroundIndex(int& _Index) override
    {
        // The output is set even when the answer is false: an index of -1 gives 0 and false, an
        // index of 2 gives 2 and true.
        _Index = index < 0 ? 0 : index;
        return index >= 0;
    }
    // Leaves index alone, so the current background stays what the test chose even after the
    // master has asked for another.
    void SetBackground(int i) override { shown.push_back(i); }
};

struct RecordingSound : SoundManager
{
    int chestOpened = 0;
    void ChestOpen() override { ++chestOpened; }
};

class RaceTestScene : public GameTestWorld
{
public:
    /// Builds the scene with the saved level `level` (written before the saved data loads).
    explicit RaceTestScene(int level = 1, int walls = 3)
    {
        // Level 1 writes no file, so that scene starts without a save. For other levels only the
        // level is changed; the remaining fields keep PlayerData's defaults.
        if (level != 1)
        {
            PlayerData data;
            data.level = level;
            PlayerDataFile::Save(dir.File("kezc9de32XC2.dat"), data);
        }
        using Platform::GameObject;
        world->BeginConstruction();
        GameObject& saved = GameObject::Create("SavedData");
        saved.AddComponent<PlayDataSP>();
        saved.AddComponent<Elo>();
        GameObject& runner = GameObject::Create("Player");
        runner.GetTransform().SetPosition({0.f, 0.f, 20.f});
        player = &runner.AddComponent<RecordingPlayer>();
        GameObject& bot = GameObject::Create("Opponent");
        bot.AddComponent<Opponent>();
        GameObject::Create("PlayerManager").AddComponent<PlayerManager>().m_player =
            Platform::Handle<Platform::Transform>(&runner.GetTransform());
        OpponentManager& opponents = GameObject::Create("OpponentManager").AddComponent<OpponentManager>();
        opponents.m_opponent = Platform::Handle<Platform::Transform>(&bot.GetTransform());
        opponents.m_allBotBehaviours = opponents.m_allBotBehavioursAbReactionTime = {{}};
        backgrounds = &GameObject::Create("Backgrounds").AddComponent<RecordingBackgrounds>();
        sound = &GameObject::Create("Sound").AddComponent<RecordingSound>();
        // The static handle is pointed at the recorder, so calls made through
        // SoundManager::control are counted there.
        SoundManager::control = Platform::Handle<SoundManager>(sound);
        reward = &GameObject::Create("Reward").AddComponent<RewardScreen>();
        tuto = &GameObject::Create("Tuto");
        startingLine = &GameObject::Create("StartingLine");
        master = &GameObject::Create("Master").AddComponent<Master>();
        // The scene keeps its own reference to each channel, so a test can raise crossLine,
        // wallCross or crash itself and the master hears it as it would in the game.
        master->m_eventOnCrossLine = crossLine;
        master->m_eventOnWallCross = wallCross;
        master->m_eventOnLastWallCross = lastWall;
        master->m_eventOnCrashOnWall = crash;
        master->tutoGO = Platform::Handle<Platform::GameObject>(tuto);
        master->opponentStartingLineGO = Platform::Handle<Platform::GameObject>(startingLine);
        master->wallCounter = walls;
        world->EndConstruction();
        // Subscribed after construction has ended, so states lists only the changes that follow
        // the set-up.
        master->Fsm().Subscribe(Platform::Delegate<GameState, GameState>::Entry(
            this, [this](GameState next, GameState) { states.push_back(next); }));
        lastWall->EventGeneral.Add(
            Platform::Delegate<bool>::Entry(this, [this](bool v) { lastWallRaised.push_back(v); }));
    }

    void Launch()
    {
        // What the player manager did to the runner at the level's set-up is not the master's.
        player->calls.clear();
        master->LaunchRun();
        Frame();
    }
    size_t Interstitials(const std::string& placement) const
    {
        size_t n = 0;
        // Counts the recorded ShowInterstitial calls whose third argument is the placement; at(2)
        // throws if a call carries fewer arguments.
        for (const auto& call : sdk.CallsNamed("ShowInterstitial"))
            n += call.arguments.at(2) == placement ? 1 : 0;
        return n;
    }
    // Needs the Elo component that the constructor adds, because it reads through the static
    // Instance.
    std::vector<bool> Results() const { return Elo::Instance->EloData.listOfWin.ToVector(); }

    // The initialisers here run before the constructor's body, so the channels exist when they are
    // handed to the master.
    std::shared_ptr<BoolEvent> crossLine = std::make_shared<BoolEvent>();
    std::shared_ptr<BoolEvent> wallCross = std::make_shared<BoolEvent>();
    std::shared_ptr<BoolEvent> lastWall = std::make_shared<BoolEvent>();
    std::shared_ptr<BoolEvent> crash = std::make_shared<BoolEvent>();
    // These pointers do not own their objects; each is null until the constructor fills it.
    RecordingPlayer* player = nullptr;
    RecordingBackgrounds* backgrounds = nullptr;
    RecordingSound* sound = nullptr;
    RewardScreen* reward = nullptr;
    Platform::GameObject* tuto = nullptr;
    Platform::GameObject* startingLine = nullptr;
    Master* master = nullptr;
    std::vector<GameState> states;
    std::vector<bool> lastWallRaised;
};
