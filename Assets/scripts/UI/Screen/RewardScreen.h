#pragma once
// The reward screen after a won race: shows the coins earned and, on collect, sends 20 coins
// flying to the currency counter, each crediting its share as it lands (the last one carries the
// remainder, so together they credit exactly the reward shown), then, after the skin-progress
// pop-up, moves on to the next level.
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/scripts/Presentation/BackgroundProgress.h"
#include "Assets/scripts/UI/CoinCollect_Pool.h"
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
    /// Seconds between two coins taking off, drawn between these.
    static constexpr float MinSpawnInterval = 0.01f;
    static constexpr float MaxSpawnInterval = 0.02f;
    /// Seconds of real time before the skin pop-up (or the next level, in a scene without one).
    static constexpr double NextLevelDelay = 1.75;

    // Scene data.
    Platform::Handle<Platform::Text> m_rewardText;
    Platform::Handle<RvButtonMultiplier> m_rvButton;
    Platform::Handle<CoinCollect_Pool> m_coinsAnimation;
    /// Found among the children at creation; none when the screen has no such widget.
    Platform::Handle<BackgroundProgress> m_ProgressBar;
    Platform::Handle<Quenlo::Meta::Collectibles::CollectibleCounter> m_currencyCounter;

    /// The reward shown.
    int32_t m_rewardValue = 0;
    bool m_collected = false;

    void Awake() override;
    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    /// After a win, also brings the background progress up to date and offers the multiplier.
    void Show(const std::string& callerFilePath = "") override;
    void EarnCoinsAmount(int32_t _rewardValue);
    /// The collect button: once per showing. Without a coin animation the reward is credited at once.
    void CollectReward();
    void CollectStep(int32_t _amountStep);

    /// What each of `coins` coins credits: equal shares of `reward`, the last one with the rest,
    /// so together they credit `reward` exactly.
    static std::vector<int32_t> CoinSteps(int32_t reward, int32_t coins);

private:
    /// In a scene without the skin pop-up.
    Platform::Routine NextLevelAfterDelay();
    /// Credits the share of the coin landing after `arrived` others; the last one reports the total.
    void CoinLanded(const std::vector<int32_t>& steps, size_t arrived);
};
