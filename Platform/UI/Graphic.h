#pragma once
// Base of the UI elements that draw: a colour, whether pointers hit it, and its geometry in
// screen pixels. Needs a RectTransform on the same object.
#include "Platform/Core/Math.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/CanvasElement.h"
#include "Platform/UI/RectTransform.h"

namespace Platform
{
class Canvas;

class Graphic : public CanvasElement
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(const Color& c) { Change(m_color, c); }
    /// Colour multiplied on top by a selectable's state (pressed, disabled).
    Color Tint() const { return m_tint; }
    void SetTint(const Color& c) { Change(m_tint, c); }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    UiRect ScreenRect() const;
    Canvas* GetCanvas() const;
    /// Adds this graphic's triangles in screen pixels to `mesh`, opacity times `alpha`.
    virtual void Populate(Mesh& mesh, const UiRect& screenRect, float alpha, float scaleFactor) const = 0;
    /// What the triangles sample; none: white.
    virtual const Texture* GetTexture() const { return nullptr; }
    /// Colour times tint, its opacity times `alpha`: what every vertex is drawn with.
    Vector4 FinalColor(float alpha) const;

protected:
    static void AddQuad(Mesh& mesh, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                        const Vector4& color);

private:
    Color m_color{};
    Color m_tint{};
    bool m_raycastTarget = true;
};
} // namespace Platform
