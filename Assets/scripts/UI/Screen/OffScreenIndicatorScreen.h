#pragma once
// The container of the off-screen pointers: shown for the whole race (GameMode), whatever its
// main state, and hidden in the other states.
#include "Assets/scripts/UI/ScreenView.h"

class OffScreenIndicatorScreen : public ScreenView<OffScreenIndicatorScreen>
{
public:
    static constexpr const char* ScreenCallerPath = "Assets/scripts/UI/Screen/OffScreenIndicatorScreen";

    void OnGameStateChange(GameState _gameState, GameState _previousState) override
    {
        ScreenView::OnGameStateChange(_gameState, _previousState);
        if (_gameState == GameState::GameMode)
            Show(ScreenCallerPath);
        else
            Hide();
    }
};
