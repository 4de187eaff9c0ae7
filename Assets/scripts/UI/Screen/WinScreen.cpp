/*
 * Tests the state being left, not the one entered: leaving m_mainState with the player as winner
 * shows the screen, and other changes hide it. Unless the saved level is 1, each show also starts
 * a routine that hides the banner after m_timeFirstText.
 */
#include "Assets/scripts/UI/Screen/WinScreen.h"

#include "Platform/Core/GameObject.h"

void WinScreen::Start()
{
    if (Platform::GameObject* first = m_firstText.Get())
        first->SetActive(false);
}

void WinScreen::OnGameStateChange(GameState /*_gameState*/, GameState _previousState)
{
    const Master* master = Master::Instance();
    if (_previousState == m_mainState && master && master->m_playerIsWinner)
        Show(CallerPath);
    else
        Hide();
}

void WinScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    Platform::GameObject* first = m_firstText.Get();
    if (!first || Master::SavedLevel() == 1)
        return;
    first->SetActive(true);
    StartRoutine(HideFirstText());
}

Platform::Routine WinScreen::HideFirstText()
{
    co_await Platform::WaitRealSeconds(m_timeFirstText);
    if (Platform::GameObject* first = m_firstText.Get())
        first->SetActive(false);
}
