#pragma once
// The scenery behind the tracks: every background of the cohort's bank is created once, and the
// one of the saved level is shown, changing every AmountLevelInBackground levels.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Presentation/Background.h"
#include "Assets/scripts/Presentation/BackgroundBank.h"
#include "Assets/scripts/Presentation/BackgroundData.h"

#include <cstdint>
#include <memory>
#include <vector>

class BackgroundManager : public Quenlo::Pattern::SingletonMB<BackgroundManager>
{
public:
    /// Candidate banks; scene data.
    std::vector<std::shared_ptr<BackgroundBank>> m_backgroundBanks;
    /// The chosen bank's elements, in background order.
    std::vector<std::shared_ptr<::BackgroundData>> BackgroundData;
    /// The created backgrounds, parallel to BackgroundData (none where a template is missing).
    std::vector<Platform::Handle<Background>> m_Backgrounds;

    /// Levels shown with one background; at least 1.
    int32_t AmountLevelInBackground() const { return m_amountLevelInBackground; }

    void Awake() override;
    /// BackgroundData = the Elements of the bank of the cohort's IdBackground (with improveVisual),
    /// else of bank 0. Nothing changes without banks.
    void SelectBank();

    /// The background to show for the saved level; false (and 0) when there are no backgrounds.
    virtual bool GetCurrentBackgroundIndex(int& _Index);
    /// The one after the current, wrapping to the first; false (and 0) without a current one.
    bool GetNextBackgroundIndex(int& _Index);
    /// Shows the background at that index with the cohort's water and hides the others.
    virtual void SetBackground(int _BackgroundIndex);
    /// A copy of the background's template under the manager; none when the template is missing.
    Background* CreateBackground(const ::BackgroundData& _BackgroundData);

    /// The saved level, from 0; 0 before the saved data exists.
    static int32_t LevelIndex();
    /// ((levelIndex ÷ amountLevelInBackground) mod backgroundCount): each background shows for
    /// that many levels, then the next, back to the first after the last.
    static int BackgroundIndexFor(int32_t levelIndex, int32_t amountLevelInBackground, int backgroundCount);

private:
    int32_t m_amountLevelInBackground = 1;
};
