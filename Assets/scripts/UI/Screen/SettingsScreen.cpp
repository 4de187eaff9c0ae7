/*
 * The base handles each change first, so moving the main state to OffGame takes effect from the
 * next change on.
 */
#include "Assets/scripts/UI/Screen/SettingsScreen.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

void SettingsScreen::OnGameStateChange(GameState _gameState, GameState _previousState)
{
    ScreenView::OnGameStateChange(_gameState, _previousState);
    if (_gameState == GameState::GameMode && RemoteConfigLoader::ABTestingConfig.autoStart)
        m_mainState = GameState::OffGame;
}
