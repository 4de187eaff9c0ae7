/*
 * SetFreeze swaps the faces and starts a tween from 1 to 0 that drives SetCountdown on every step,
 * then swaps the faces back on completion. Handles that are not set are skipped.
 */
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"

#include "Platform/Core/Time.h"
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

void OpponentStateIconBehaviour::SetFreeze(float _duration)
{
    ShowDefault(false);
    // The fill follows the eased value; the seconds shown are the real ones left.
    const double end = Platform::Time::GameTime() + static_cast<double>(_duration);
    // Shows the full fill and time at once, without waiting for the tween's first step.
    SetCountdown(1.f, _duration);
    // The callbacks hold a bare this, hence the link to this component.
    Platform::Tween::Float([] { return 1.f; },
                           [this, end](float value)
                           { SetCountdown(value, static_cast<float>(end - Platform::Time::GameTime())); },
                           0.f, _duration)
        .SetLink(*this)
        .OnComplete([this] { ShowDefault(true); });
}

void OpponentStateIconBehaviour::SetCountdown(float _fill, float _secondsLeft)
{
    if (Platform::Image* image = m_imageCountdown.Get())
        image->SetFillAmount(_fill);
    // Rounds up, so 2.5 shows 3; the small margin keeps 3.0004 from showing 4.
    if (Platform::Text* text = m_countdownText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.f, _secondsLeft) - 1e-3f))));
}

void OpponentStateIconBehaviour::ShowDefault(bool _default)
{
    if (Platform::GameObject* icon = m_defaultIcon.Get())
        icon->SetActive(_default);
    if (Platform::GameObject* icon = m_freezeIcon.Get())
        icon->SetActive(!_default);
}
