/*
 * Small helpers for building screen layouts in code: placing rectangles, adding children and
 * sharing drawn sprites. RoundedPanel goes through Cached, so panels asking for the same name
 * share one sprite while it is in use.
 */
#include "Assets/Content/UiKit.h"

#include "Platform/Core/Transform.h"
#include "Platform/Render/Texture.h"

#include <map>

namespace UiKit
{
Platform::RectTransform& Place(Platform::GameObject& object, Platform::Vector2 anchor,
                               Platform::Vector2 position, Platform::Vector2 size)
{
    auto& rect = object.AddComponent<Platform::RectTransform>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and the
    // size delta is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Platform::GameObject& Child(Platform::GameObject& parent, const std::string& name)
{
    return Platform::GameObject::Create(name, &parent.GetTransform());
}

std::shared_ptr<Platform::Sprite> Cached(const std::string& name,
                                         const std::function<std::shared_ptr<Platform::Sprite>()>& draw)
{
    // Weak entries keep no sprite alive. The name is the whole key, so pictures that differ in
    // size or radius need different names.
    static std::map<std::string, std::weak_ptr<Platform::Sprite>> cache;
    std::weak_ptr<Platform::Sprite>& entry = cache[name];
    if (auto sprite = entry.lock())
        return sprite;
    std::shared_ptr<Platform::Sprite> sprite = draw();
    entry = sprite;
    return sprite;
}

std::shared_ptr<Platform::Sprite> RoundedPanel(const std::string& name, int size, int radius)
{
    return Cached(name,
                  [&]
                  {
                      auto sprite =
                          Platform::Sprite::Create(Platform::Texture::RoundedSquare(size, radius), name);
                      sprite->SetBorder(Platform::Vector4(static_cast<float>(radius)));
                      return sprite;
                  });
}
} // namespace UiKit
