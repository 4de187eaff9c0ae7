#pragma once
// The screen after a lost race, until the level is rebuilt: its replay control plays the same
// level again.
#include "Assets/scripts/UI/RvButonSkip.h"
#include "Assets/scripts/UI/ScreenView.h"

class LoseScreen : public ScreenView<LoseScreen>
{
public:
    Platform::Handle<RvButonSkip> m_RvButtonSkip; // scene data

    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    void Show(const std::string& callerFilePath = "") override;
    /// The replay control: the same level again.
    void Replay();
};
