#pragma once
// The root of a UI: scaled so that its reference resolution (portrait 1080 x 1920 by default) maps
// onto the screen, blending between matching the width (0) and the height (1), or expanding so the
// whole reference rectangle stays on screen whatever the aspect ratio. Drawn after the 3D scene,
// lower sorting orders first. A canvas lays out and builds its drawing again only after one of
// its elements changed (CanvasElement) or the screen took another size.
#include "Platform/Core/Math.h"
#include "Platform/UI/CanvasElement.h"

#include <vector>

namespace Platform
{
class World;
class Graphic;

/// A graphic as the canvas walk finds it, with what its canvas groups say.
struct CanvasEntry
{
    Graphic* graphic = nullptr;
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

class Canvas final : public CanvasElement
{
public:
    enum class ScaleMode
    {
        /// Blends between matching the width and the height (MatchWidthOrHeight).
        MatchWidthOrHeight,
        /// The larger scale that keeps the reference rectangle inside the screen: from 9:16 to
        /// 9:21 portrait the canvas stays 1080 wide and grows taller.
        Expand,
    };

    ScaleMode GetScaleMode() const { return m_scaleMode; }
    void SetScaleMode(ScaleMode mode) { Change(m_scaleMode, mode); }
    Vector2 ReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 r) { Change(m_reference, r); }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { Change(m_match, Math::Clamp01(match)); }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { Change(m_sortingOrder, order); }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas's own rectangle in canvas units: the whole screen.
    Vector2 Size() const;

    /// Enabled root canvases (not inside another canvas), lowest sorting order first.
    static std::vector<Canvas*> Sorted(World& world);
    /// Active enabled graphics below this canvas in drawing order (later ones on top).
    void CollectGraphics(std::vector<CanvasEntry>& out) const;
    /// Runs the active layout groups below this canvas, parents before children, so a nested
    /// group arranges its children inside the size its parent gave it; only when something
    /// below changed or the screen size did since the last run.
    void ApplyLayouts() const;

    /// Something below changed that the layout or the drawing may depend on.
    void MarkChanged() { m_layoutStale = m_drawingStale = true; }
    /// Whether the drawing may differ from the one last built (DrawingBuilt).
    bool DrawingStale() const;
    /// The drawing was built from the canvas as it stands.
    void DrawingBuilt();

private:
    ScaleMode m_scaleMode = ScaleMode::MatchWidthOrHeight;
    Vector2 m_reference{1080.f, 1920.f};
    float m_match = 0.5f;
    int m_sortingOrder = 0;
    mutable bool m_layoutStale = true; // laying out is a read that caches its result
    bool m_drawingStale = true;
    // The screen size the layout and the drawing were made for.
    mutable Vector2 m_laidOutFor{-1.f};
    Vector2 m_drawnFor{-1.f};
};
} // namespace Platform
