#pragma once
// The reward screen's offer to multiply the reward: it counts down from X10 to X2, one step a
// second; a tap freezes the multiplier shown, and a watched video then shows that multiple of the
// race's base reward, to be collected as usual. Once the reward is collected the offer is gone.
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Assets/QuenloPackages/Tech/UI/RVVisualFeedback.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

#include <cstdint>

class RvButtonMultiplier : public Quenlo::Visual::UI::Button::ButtonRV
{
public:
    Platform::Handle<Platform::Text> m_MultiplierText;          // scene data
    Platform::Handle<Platform::RectTransform> m_BackgroundRect; // scene data, may be unset
    int32_t m_MultiplierMin = 2;
    int32_t m_MultiplierMax = 10;
    Platform::Handle<QuenloPackages::Tech::UI::RVVisualFeedback> m_RvVisualFeedback;

    int32_t UsedMultiplier() const { return m_UsedMultiplier; }
    int32_t CurrentMultiplier() const { return m_CurrentMultiplier; }

    void Awake() override;
    void Update() override;
    /// The reward screen shows after a win.
    void Show();
    /// The reward was collected: the offer goes, and a video still playing grants nothing.
    void Hide();
    void Decrementer();
    void OnPointerClick(const Platform::PointerEventData& _event) override;
    void OnRewardedVideoCompleted(bool completed) override;
    void ResizeBackground(Platform::Vector2 _Size);
    std::string_view Placement() const override { return "RvButtonMultiplier"; }

private:
    void SetUsedMultiplier(int32_t value);
    void SetCurrentMultiplier(int32_t value);

    int32_t m_UsedMultiplier = 0;
    int32_t m_CurrentMultiplier = 10;
    bool m_counting = false;
    bool m_open = false;
    double m_nextStepAt = 0.0;
};
