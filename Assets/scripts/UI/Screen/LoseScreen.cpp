/*
 * Shows or hides the screen at each state change from the master's winner flag, sets up the skip
 * offer again at each show, and passes a replay to the master.
 */
#include "Assets/scripts/UI/Screen/LoseScreen.h"

void LoseScreen::OnGameStateChange(GameState _gameState, GameState /*_previousState*/)
{
    const Master* master = Master::Instance();
    if (_gameState == m_mainState && master && !master->m_playerIsWinner)
        Show(CallerPath);
    else
        Hide();
}

void LoseScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    if (RvButonSkip* offer = m_RvButtonSkip.Get())
        offer->Init();
}

void LoseScreen::Replay()
{
    if (Master* master = Master::Instance())
        master->Retry();
}
