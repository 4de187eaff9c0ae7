#pragma once
// A UI button: pressed, released and clicked events while interactable (its own switch and every
// canvas group above it), and a colour tint on its target graphic.
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerHandler.h"

namespace Platform
{
class Button final : public Component, public PointerHandler
{
public:
    Delegate<> onClick;
    Delegate<> onDown;
    Delegate<> onUp;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    /// Own switch, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }
    /// The graphic tinted by state (the image on the same object by default).
    void SetTargetGraphic(Graphic* graphic) { m_target = Handle<Graphic>(graphic); }
    Graphic* TargetGraphic() const;

    Color normalColor{1.f, 1.f, 1.f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void LateUpdate() override { ApplyTint(); }

private:
    void ApplyTint();
    bool m_interactable = true;
    bool m_pressed = false;
    Handle<Graphic> m_target;
};
} // namespace Platform
