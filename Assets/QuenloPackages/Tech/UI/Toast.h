#pragma once
// A short message box: it fades in, stays m_Duration seconds, fades out and destroys its object.
// Every wait is in real time, so a paused game (time scale 0) does not hold a toast on screen.
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Routine.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"

#include <string>

namespace QuenloPackages::Tech::UI
{
class Toast : public Platform::Component
{
public:
    /// Opacity gained (or lost) per real second of a fade: a fade lasts about 0.1 s.
    static constexpr float FadeSpeed = 10.f;

    /// Raised once the toast has faded out, just before its object is destroyed.
    Platform::Delegate<> OnToastHide;
    Platform::Handle<Platform::Text> m_MessageTxt;
    Platform::Handle<Platform::CanvasGroup> m_CanvasGroup;
    float m_Duration = 0.f;

    std::string Message() const;
    void SetMessage(const std::string& message);

    /// Starts transparent and runs the fade in, the stay and the fade out.
    void Init(Platform::CanvasGroup& _Group, Platform::Text& label, float _Duration);

private:
    Platform::Routine Run();
};
} // namespace QuenloPackages::Tech::UI
