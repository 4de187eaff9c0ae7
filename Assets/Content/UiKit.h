#pragma once
// What every screen's layout builds with: rectangles placed from an anchor, children, pictures
// drawn once and shared while in use, and the nine-sliced rounded panel.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/RectTransform.h"

#include <functional>
#include <memory>
#include <string>

namespace UiKit
{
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
