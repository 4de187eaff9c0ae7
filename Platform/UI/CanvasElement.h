#pragma once
// Base of the UI components whose state a canvas lays out or draws. A change that alters it
// (a setter given a new value, enabling, disabling) marks every canvas above the object, so a
// canvas whose elements did not change lays out nothing and builds no triangles.
#include "Platform/Core/Component.h"

#include <utility>

namespace Platform
{
class CanvasElement : public Component
{
public:
    void OnEnable() override { MarkCanvasChanged(); }
    void OnDisable() override { MarkCanvasChanged(); }

protected:
    /// Every canvas above this object (nested ones and the root) lays out and draws again.
    void MarkCanvasChanged() const;
    /// Sets `field`, marking the canvases only when the value differs: a script that sets the
    /// same text or colour each frame changes nothing.
    template <class T, class V> void Change(T& field, V&& value)
    {
        if (field == value)
            return;
        field = std::forward<V>(value);
        MarkCanvasChanged();
    }
};
} // namespace Platform
