/*
 * Sets up a minimal scene in code: a tagged camera that fills the view with the showcase's sky
 * colour, and a canvas whose single text child is stretched over it.
 */
#include "Assets/Content/LoadingFrame.h"

#include "Assets/Content/Showcase.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace LoadingFrame
{
void Build()
{
    using Platform::GameObject;
    using Platform::Vector2;
    // The palette entry supplies three channels by index; alpha is fixed at 1 here.
    const Platform::Color background{Showcase::Palette::Sky[0], Showcase::Palette::Sky[1],
                                     Showcase::Palette::Sky[2], 1.f};
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Platform::Camera>().SetBackgroundColor(background);

    GameObject& canvas = GameObject::Create("LoadingCanvas");
    canvas.AddComponent<Platform::RectTransform>();
    canvas.AddComponent<Platform::Canvas>();
    GameObject& title = GameObject::Create("Name", &canvas.GetTransform());
    auto& rect = title.AddComponent<Platform::RectTransform>();
    // Anchors from (0,0) to (1,1) with a zero size delta make the rectangle match its parent's, so
    // the centred text stays in the middle at any window size.
    rect.SetAnchors(Vector2(0.f), Vector2(1.f));
    rect.SetSizeDelta(Vector2(0.f));
    auto& text = title.AddComponent<Platform::Text>();
    text.SetText("Racer");
    text.SetFontSize(120.f);
    text.SetAlignment(Platform::TextAnchor::MiddleCenter);
    text.SetColor(Platform::Color{1.f, 1.f, 1.f, 1.f});
    text.SetRaycastTarget(false);
}
} // namespace LoadingFrame
