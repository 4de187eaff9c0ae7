#pragma once
// The look of a rewarded-video offer: shown or hidden through its canvas group, and, separately,
// in colour with a pulse while a video is ready, grey and still while none is. It follows the
// publisher SDK's availability reports from creation to destruction.
#include "Assets/QuenloPackages/Tech/UI/RVIcon.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Sdk/SubscriptionId.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace QuenloPackages::Tech::UI
{
class RVVisualFeedback : public Platform::Component
{
public:
    static constexpr const char* PulseState = "Pulse";
    static constexpr const char* IdleState = "Idle";
    /// Seconds between availability checks for an SDK that does not report changes.
    static constexpr float CheckInterval = 1.f;

    Platform::Handle<Platform::Animator> m_ButtonAnimator;
    Platform::Handle<RVIcon> m_RvIcon;
    Platform::Handle<Platform::Image> m_ButtonBackground;
    Platform::Color m_InitialBackgroundColor{1.f, 1.f, 1.f, 1.f};
    Platform::Handle<Platform::CanvasGroup> m_CanvasGroup; // scene data
    bool m_IsTarvix4Plus = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void SetInteractable(bool _IsInteractable);
    void Show(bool _IsDisplayed);
    void CheckIfAvailable();

    bool IsShown() const { return m_shown; }

private:
    Platform::Sdk::SubscriptionId m_availability = 0;
    bool m_checking = false;
    float m_untilCheck = 0.f;
    bool m_shown = true;
};
} // namespace QuenloPackages::Tech::UI
