#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"

#include "Platform/Tween/Tween.h"

#include <cmath>
#include <string>

void OpponentStateIconBehaviour::SetFreeze(float _duration)
{
    ShowDefault(false);
    SetCountdown(1.f, _duration);
    Platform::Tween::Float([] { return 1.f; },
                           [this, _duration](float value) { SetCountdown(value, _duration); }, 0.f, _duration)
        .SetLink(*this)
        .OnComplete([this] { ShowDefault(true); });
}

void OpponentStateIconBehaviour::SetCountdown(float _value, float _duration)
{
    if (Platform::Image* image = m_imageCountdown.Get())
        image->SetFillAmount(_value);
    if (Platform::Text* text = m_countdownText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(_value * _duration - 1e-4f))));
}

void OpponentStateIconBehaviour::ShowDefault(bool _default)
{
    if (Platform::GameObject* icon = m_defaultIcon.Get())
        icon->SetActive(_default);
    if (Platform::GameObject* icon = m_freezeIcon.Get())
        icon->SetActive(!_default);
}
