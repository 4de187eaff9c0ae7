#pragma once
// What every screen's layout builds with: the shared colours, rectangles placed from an anchor, children,
// pictures drawn once and shared while in use, and the nine-sliced rounded panel.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/RectTransform.h"

#include <functional>
#include <memory>
#include <string>

namespace UiKit
{
/// The screens' shared colours.
inline const Platform::Color White{1.f, 1.f, 1.f, 1.f};
inline const Platform::Color Ink{0.13f, 0.15f, 0.27f, 1.f};
inline const Platform::Color Shade{0.08f, 0.10f, 0.20f, 0.72f};
inline const Platform::Color Orange{0.96f, 0.55f, 0.18f, 1.f};
inline const Platform::Color Blue{0.25f, 0.55f, 0.95f, 1.f};
inline const Platform::Color Green{0.22f, 0.72f, 0.34f, 1.f};

/// A rectangle anchored at one point of its parent, `position` from it and `size` large.
Platform::RectTransform& Place(Platform::GameObject& object, Platform::Vector2 anchor,
                               Platform::Vector2 position, Platform::Vector2 size);
/// A new object under `parent`.
Platform::GameObject& Child(Platform::GameObject& parent, const std::string& name);
/// The picture of that name, drawn by `draw` the first time and again once no one holds it.
std::shared_ptr<Platform::Sprite> Cached(const std::string& name,
                                         const std::function<std::shared_ptr<Platform::Sprite>()>& draw);
/// A white square of `size` pixels with corners of `radius`, nine-sliced so its corners keep
/// their size in a rectangle of any size.
std::shared_ptr<Platform::Sprite> RoundedPanel(const std::string& name, int size, int radius);
} // namespace UiKit
