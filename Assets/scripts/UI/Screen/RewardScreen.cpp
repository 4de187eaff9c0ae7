/*
 * Pays out the reward of a won race. EarnCoinsAmount stores the amount; CollectReward splits it
 * into shares and starts two things side by side: the coins, whose landings credit the shares
 * through CoinLanded, and the delay that leads to the next level. The delay does not wait for the
 * coins. m_collected blocks a second payout until a state change clears it.
 */
#include "Assets/scripts/UI/Screen/RewardScreen.h"

#include "Assets/scripts/UI/RewardCredits.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"

#include <memory>
#include <numeric>

void RewardScreen::Awake()
{
    ScreenView<RewardScreen>::Awake();
    m_ProgressBar = Platform::Handle<BackgroundProgress>(
        GetGameObject().GetComponentInChildren<BackgroundProgress>(true));
}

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
    ScreenView<RewardScreen>::Show(callerFilePath);
    const Master* master = Master::Instance();
    // The base show has already run by now; without a win only the progress refresh and the
    // multiplier offer are left out.
    if (!master || !master->m_playerIsWinner)
        return;
    if (BackgroundProgress* progress = m_ProgressBar.Get())
        progress->Refresh();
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
    // No coins means no shares; this also keeps the division below from dividing by zero and
    // back() from being called on an empty vector.
    if (coins <= 0)
        return {};
    std::vector<int32_t> steps(static_cast<size_t>(coins), reward / coins);
    // Integer division drops the remainder, which goes to the last coin: 107 over 20 coins gives
    // nineteen shares of 5 and a last one of 12. A reward of 7 gives nineteen zeros and then 7.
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
    const std::vector<int32_t> steps = CoinSteps(m_rewardValue, CoinCount);
    if (CoinCollect_Pool* coins = m_coinsAnimation.Get())
    {
        const Platform::Handle<RewardScreen> screen(this);
        // The count is shared so that it outlives this call and stays common to all copies of the
        // callback. The first coin to land gets index 0.
        const auto arrived = std::make_shared<size_t>(0);
        coins->StartCoinCollect(CoinCount, MinSpawnInterval, MaxSpawnInterval,
                                [screen, steps, arrived]
                                {
                                    if (RewardScreen* self = screen.Get())
                                        self->CoinLanded(steps, (*arrived)++);
                                });
    }
    else
        for (size_t i = 0; i < steps.size(); ++i)
            CoinLanded(steps, i);
    if (BallProgressScreen* popUp = BallProgressScreen::Instance())
        popUp->DisplayProgressionSkin(
            []
            {
                if (Master* master = Master::Instance())
                    master->Reset();
            },
            NextLevelDelay);
    else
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

void RewardScreen::CoinLanded(const std::vector<int32_t>& steps, size_t arrived)
{
    // Landings beyond the number of shares credit nothing, so the total cannot exceed the reward.
    if (arrived >= steps.size())
        return;
    CollectStep(steps[arrived]);
    if (arrived + 1 == steps.size())
        RewardCredits::OnAnyRewardCredited.Invoke(std::accumulate(steps.begin(), steps.end(), 0));
}

Platform::Routine RewardScreen::NextLevelAfterDelay()
{
    co_await Platform::WaitRealSeconds(NextLevelDelay);
    if (Master* master = Master::Instance())
        master->Reset();
}
