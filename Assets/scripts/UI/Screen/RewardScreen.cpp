#include "Assets/scripts/UI/Screen/RewardScreen.h"

void RewardScreen::OnGameStateChange(GameState _gameState, GameState /*_previousState*/)
{
    const Master* master = Master::Instance();
    if (_gameState == m_mainState && master && master->m_playerIsWinner)
        Show(CallerPath);
    else
        Hide();
    m_collected = false;
}

void RewardScreen::Show(const std::string& callerFilePath)
{
    ScreenView::Show(callerFilePath);
    const Master* master = Master::Instance();
    if (!master || !master->m_playerIsWinner)
        return;
    if (RvButtonMultiplier* offer = m_rvButton.Get())
        offer->Show();
}

void RewardScreen::EarnCoinsAmount(int32_t _rewardValue)
{
    m_rewardValue = _rewardValue;
    if (Platform::Text* text = m_rewardText.Get())
        text->SetText(std::to_string(_rewardValue));
}

std::vector<int32_t> RewardScreen::CoinSteps(int32_t reward, int32_t coins)
{
    if (coins <= 0)
        return {};
    std::vector<int32_t> steps(static_cast<size_t>(coins), reward / coins);
    steps.back() += reward - reward / coins * coins;
    return steps;
}

void RewardScreen::CollectReward()
{
    if (m_collected)
        return;
    m_collected = true;
    // The coins are counted now: a multiplier video still to come would change nothing.
    if (RvButtonMultiplier* offer = m_rvButton.Get())
        offer->Hide();
    for (int32_t step : CoinSteps(m_rewardValue, CoinCount))
        CollectStep(step);
    StartRoutine(NextLevelAfterDelay());
    if (Master* master = Master::Instance())
    {
        master->WaitAndScreenIn();
        master->StartRoutine(Master::HapticCoinEarning());
    }
}

void RewardScreen::CollectStep(int32_t _amountStep)
{
    if (auto* counter = m_currencyCounter.Get())
        counter->Collect(_amountStep);
}

Platform::Routine RewardScreen::NextLevelAfterDelay()
{
    co_await Platform::WaitRealSeconds(NextLevelDelay);
    if (Master* master = Master::Instance())
        master->Reset();
}
