#pragma once
// The screen after a lost race, until the level is rebuilt: its replay control plays the same
// level again.
#include "Assets/scripts/UI/ScreenView.h"

class LoseScreen : public ScreenView<LoseScreen>
{
public:
    /// The skip offer's place; the offer itself is not built yet.
    Platform::Handle<Platform::GameObject> m_RvButtonSkip; // scene data

    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    /// The replay control: the same level again.
    void Replay();
};
