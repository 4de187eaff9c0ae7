#pragma once
// The skin-progress pop-up between a collected reward (or a skipped level) and the next level:
// after a delay of real time it counts the level towards the next skin and shows the bar, and the
// caller's continuation runs once the player closes it. Without the shop (A/B flag) or with no
// skin left to unlock there is no pop-up and the continuation runs after the delay.
#include "Assets/scripts/Skins/SkinUnlockProgression.h"
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/Core/Routine.h"

#include <functional>

class BallProgressScreen : public ScreenView<BallProgressScreen>
{
public:
    /// Found among the children at creation.
    Platform::Handle<SkinUnlockProgression> m_unlockProgression;
    /// Runs once when the pop-up closes.
    std::function<void()> OnPopUpClosed;

    void Awake() override;
    void Start() override;
    /// Shown only through DisplayProgressionSkin, whatever the race state.
    void OnGameStateChange(GameState, GameState) override {}

    /// After `_DisplayDelay` seconds of real time: the pop-up, then `_OnPopUpClosed` when it closes.
    void DisplayProgressionSkin(std::function<void()> _OnPopUpClosed, double _DisplayDelay);
    void CheckProgressionSkin();
    /// The close button.
    void ClosePopUp();

private:
    Platform::Routine AfterDelay(double seconds, std::function<void()> action);
};
