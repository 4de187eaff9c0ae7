#pragma once
// A UI on/off switch: a click flips it while interactable (its own switch and every canvas group
// above it) and raises onValueChanged with the new state. Its graphic (a check mark) is drawn
// only while it is on.
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerHandler.h"

namespace Platform
{
class Toggle final : public Component, public PointerHandler
{
public:
    Delegate<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    /// Changes the state without raising onValueChanged (to show a stored setting).
    void SetIsOnWithoutNotify(bool on);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    /// Own switch, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    /// Shown while on; none: nothing to show.
    void SetGraphic(Graphic* graphic);
    Graphic* GetGraphic() const { return m_graphic.Get(); }

    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowGraphic();
    bool m_isOn = false;
    bool m_interactable = true;
    Handle<Graphic> m_graphic;
};
} // namespace Platform
