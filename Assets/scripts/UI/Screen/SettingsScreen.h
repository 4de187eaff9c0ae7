#pragma once
// The corner holding the settings controls: up with the menu, or, once a race has started with
// the A/B flag autoStart on, on the end screens instead (the menu then counts down by itself).
#include "Assets/scripts/UI/ScreenView.h"

class SettingsScreen : public ScreenView<SettingsScreen>
{
public:
    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
};
