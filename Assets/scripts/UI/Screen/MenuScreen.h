#pragma once
// The menu before each race: "Level N", the tap to start, or from level 2 on (A/B flag
// autoStart) a 3-2-1 countdown that launches the race by itself.
#include "Assets/scripts/UI/RvButtonStartBoost.h"
#include "Assets/scripts/UI/ScreenView.h"
#include "Platform/Core/Routine.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cstdint>

class MenuScreen : public ScreenView<MenuScreen>
{
public:
    static constexpr const char* LevelKey = "Generic.Level";

    // Scene data.
    Platform::Handle<Platform::Text> m_tapToStartText;
    Platform::Handle<Platform::Text> m_countdownText;
    Platform::Handle<Platform::RectTransform> m_countdownTransform;
    float m_virtualTime = 1.f;
    float m_numberAnimationDuration = 0.75f;
    bool m_autoStart = false;
    Platform::Handle<Platform::Text> m_CurrentLevelTxt;
    Platform::Handle<RvButtonStartBoost> m_RvStartBoost;
    Platform::Handle<Platform::GameObject> m_youIndicator;

    int32_t CountDown() const { return m_countDown; }

    void Start() override;
    void OnGameStateChange(GameState _gameState, GameState _previousState) override;
    void Show(const std::string& callerFilePath = "") override;
    using ScreenView::Hide;
    /// Instant: hidden at once, without the fade and without OnHide.
    void Hide(bool _instant);
    /// The screen's tap area: launches unless the countdown does.
    void TapToStart();

private:
    void LaunchRun();
    Platform::Routine CountDownToStart();
    /// Shows `text` at full size and opacity, then shrinks and fades it.
    void AnimateNumber(const std::string& text, bool deactivateAtEnd);

    int32_t m_countDown = 0;
};
