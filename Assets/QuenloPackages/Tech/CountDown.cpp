/*
 * Start sets up a ten-second delay that drives the label: its ticks write the remaining seconds, a
 * tap recolours the label, and completion writes the final text. The callbacks reach the label
 * through a handle to this component.
 */
#include "Assets/QuenloPackages/Tech/CountDown.h"

#include "Assets/QuenloPackages/Tech/DelayManager.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Input/Input.h"

#include <cmath>

namespace QuenloPackages::Tech
{
void CountDown::Awake()
{
    m_Timer = Platform::Handle<Platform::Text>(GetGameObject().GetComponentInChildren<Platform::Text>());
}

void CountDown::Start()
{
    // The delay outlives nothing it does not guard: the label may be gone when it fires.
    Platform::Handle<CountDown> self(this);
    DelayAction& delay = DelayManager::CreateDelayer(
        [self]
        {
            if (self)
                self->DisplayTimer(std::string("TIME'S UP"));
        },
        10.f);
    // The press is true for one frame only; Delay tests the predicate in each Update, so a tap
    // between the one-second ticks still counts.
    delay.Frequency(1.f)
        .SkipIf([] { return Platform::Input::GetMouseButtonDown(0); })
        .Timescale(TimeScale::Scaled)
        .Begin();
    // Subscribed after Begin: the first tick, inside Begin, shows nothing.
    delay.OnDelaySkipped.Add({this, [self]
                              {
                                  if (self)
                                      self->ColorTimer(Platform::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f});
                              }});
    // The first number therefore appears about a second in, with roughly 9 seconds left.
    delay.OnDelayRunning.Add({this, [self](float remaining)
                              {
                                  if (self)
                                      self->DisplayTimer(remaining);
                              }});
}

void CountDown::DisplayTimer(float seconds)
{
    // A remainder of 8.98 reads as 9, so small clock drift does not show.
    DisplayTimer(std::to_string(std::lround(seconds)) + "\ntap to skip");
}

void CountDown::DisplayTimer(const std::string& text)
{
    if (Platform::Text* label = m_Timer.Get())
        label->SetText(text);
}

void CountDown::ColorTimer(const Platform::Color& color)
{
    // Does nothing once the label is gone.
    if (Platform::Text* label = m_Timer.Get())
        label->SetColor(color);
}
} // namespace QuenloPackages::Tech
