#pragma once
// The bot's state icon: its normal face, or while frozen a frozen face over which a radial fill
// empties as the freeze runs out, with the seconds left beside it.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

class OpponentStateIconBehaviour : public Platform::Component
{
public:
    // Scene data.
    Platform::Handle<Platform::GameObject> m_defaultIcon;
    Platform::Handle<Platform::GameObject> m_freezeIcon;
    Platform::Handle<Platform::Image> m_imageCountdown;
    /// The whole seconds left; may be none.
    Platform::Handle<Platform::Text> m_countdownText;

    /// Shows the frozen face for `_duration` seconds of game time. A second call while one runs
    /// starts its own countdown; the face returns to normal when the first one ends.
    void SetFreeze(float _duration);

private:
    void SetCountdown(float _fill, float _secondsLeft);
    void ShowDefault(bool _default);
};
