#pragma once
// Base of the UI components whose state a canvas lays out or draws. A change that alters it
// (a setter given a new value, enabling, disabling) marks every canvas above the object, so a
// canvas whose elements did not change lays out nothing and builds no triangles. Changes to an
// object that is not active in the hierarchy mark nothing: it is neither laid out nor drawn, and
// its activation marks the canvases when it comes.
#include "Platform/Core/Component.h"

#include <utility>

namespace Platform
{
class CanvasElement : public Component
{
public:
    void OnEnable() override { MarkCanvases(); }
    void OnDisable() override { MarkCanvases(); }

protected:
    /// Every canvas above this object (nested ones and the root) lays out and draws again,
    /// unless the object is inactive.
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

private:
    void MarkCanvases() const;
};
} // namespace Platform
