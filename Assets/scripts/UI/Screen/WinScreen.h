#pragma once
// The win screen: shown from the moment the player wins until the next state change, with a
// "first" banner for a while from level 2 on.
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/Core/Routine.h"

class WinScreen : public ScreenView<WinScreen>
{
public:
    Platform::Handle<Platform::GameObject> m_firstText; // scene data
    float m_timeFirstText = 2.f;

    void Start() override;
    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    void Show(const std::string& callerFilePath = "") override;

private:
    Platform::Routine HideFirstText();
};
