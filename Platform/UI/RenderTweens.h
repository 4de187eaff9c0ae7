#pragma once
// Tween shorthands for what draws: the alpha of a material colour (or a float property such as
// "_Alpha"), of a sprite, of a UI graphic or canvas group, and an image's fill amount. Each one is
// a Tween::Float or Tween::Fade bound (SetLink) to the component it changes, so it stops without
// completing when that component or its object is destroyed. Without a TweenSystem in the current
// World they log and return a handle that is not active, as every tween does.
#include "Platform/Tween/TweenHandle.h"

#include <memory>
#include <string_view>

namespace Platform
{
class CanvasGroup;
class Graphic;
class Image;
class Material;
class Renderer;
class SpriteRenderer;

class RenderTweens
{
public:
    /// A property of `material` (never null): a float property ("_Alpha", or any name already set
    /// as a float) is tweened to `to`; any other name is a colour ("_Color") whose alpha goes to
    /// `to`, its red, green and blue kept. The tween holds the material weakly and does nothing
    /// once no one else holds it; bind it with SetLink to whatever owns the material.
    static TweenHandle FadeMaterial(const std::shared_ptr<Material>& material, std::string_view property,
                                    float to, float duration);
    /// The same on the renderer's own material instance (Renderer::GetMaterial), bound to it.
    static TweenHandle FadeMaterial(Renderer& renderer, std::string_view property, float to, float duration);
    /// The sprite renderer's colour alpha.
    static TweenHandle FadeSprite(SpriteRenderer& sprite, float to, float duration);
    /// A UI image's or text's colour alpha.
    static TweenHandle FadeGraphic(Graphic& graphic, float to, float duration);
    /// The group's opacity (kept within 0..1 by the group).
    static TweenHandle FadeGroup(CanvasGroup& group, float to, float duration);
    /// The image's fill amount (kept within 0..1 by the image).
    static TweenHandle FillAmount(Image& image, float to, float duration);
};
} // namespace Platform
