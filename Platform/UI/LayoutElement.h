#pragma once
// What a layout group should know about one child: its preferred size, or that it keeps out of
// the layout altogether.
#include "Platform/Core/Math.h"
#include "Platform/UI/CanvasElement.h"

namespace Platform
{
class LayoutElement final : public CanvasElement
{
public:
    /// Canvas units; a negative axis has no preference.
    Vector2 PreferredSize() const { return m_preferredSize; }
    void SetPreferredSize(Vector2 size) { Change(m_preferredSize, size); }
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(m_ignoreLayout, ignore); }

private:
    Vector2 m_preferredSize{-1.f};
    bool m_ignoreLayout = false;
};
} // namespace Platform
