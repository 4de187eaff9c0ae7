#pragma once
// The reward screen after a won race: shows the coins earned and, on collect, credits exactly
// that amount to the currency counter in 20 coins (the last one carries the remainder), then
// moves on to the next level.
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/scripts/UI/RvButtonMultiplier.h"
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/Core/Routine.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <vector>

class RewardScreen : public ScreenView<RewardScreen>
{
public:
    /// Coins a reward is collected in.
    static constexpr int32_t CoinCount = 20;
    /// Seconds of real time before the next level when no skin pop-up follows.
    static constexpr double NextLevelDelay = 1.75;

    // Scene data.
    Platform::Handle<Platform::Text> m_rewardText;
    Platform::Handle<RvButtonMultiplier> m_rvButton;
    Platform::Handle<Quenlo::Meta::Collectibles::CollectibleCounter> m_currencyCounter;

    /// The reward shown.
    int32_t m_rewardValue = 0;
    bool m_collected = false;

    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    void Show(const std::string& callerFilePath = "") override;
    void EarnCoinsAmount(int32_t _rewardValue);
    /// The collect button: once per showing.
    void CollectReward();
    void CollectStep(int32_t _amountStep);

    /// What each of `coins` coins credits: equal shares of `reward`, the last one with the rest,
    /// so together they credit `reward` exactly.
    static std::vector<int32_t> CoinSteps(int32_t reward, int32_t coins);

private:
    Platform::Routine NextLevelAfterDelay();
};
