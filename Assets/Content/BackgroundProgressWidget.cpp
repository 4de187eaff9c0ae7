/*
 * Builds the band of the reward screen that shows progress between sceneries. Build creates the
 * band, gives its BackgroundProgress component the two icon images, and adds a centred row whose
 * ProgressBar receives the name of its unit template. Only the frame is laid out here: no icon
 * sprite is set and no step is created.
 */
#include "Assets/Content/BackgroundProgressWidget.h"

#include "Assets/Content/ProgressUnitTemplate.h"
#include "Assets/Content/UiKit.h"
#include "Assets/scripts/Presentation/BackgroundProgress.h"
#include "Assets/scripts/UI/ProgressBar.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

#include <memory>
#include <string>

namespace BackgroundProgressWidget
{
namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;

constexpr float IconSize = 170.f;
// At 300 from the centre an icon spans 215 to 385. The step row ends at 190 and the band at 410,
// so 25 units stay free on either side; change these sizes together.
constexpr float IconX = 300.f;
const Color Band{0.08f, 0.10f, 0.20f, 0.72f};

// Both anchors sit at the parent's centre, so the position is an offset from there and the size
// delta is the full size.
Platform::RectTransform& Place(GameObject& object, Vector2 position, Vector2 size)
{
    auto& rect = object.AddComponent<Platform::RectTransform>();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Platform::Image& Icon(GameObject& band, const std::string& name, float x)
{
    GameObject& icon = GameObject::Create(name, &band.GetTransform());
    Place(icon, Vector2(x, 0.f), Vector2(IconSize));
    auto& image = icon.AddComponent<Platform::Image>();
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

void Build(GameObject& screen)
{
    GameObject& band = GameObject::Create("BackgroundProgress", &screen.GetTransform());
    // Under the reward card, clear of its bottom edge.
    Place(band, Vector2(0.f, -620.f), Vector2(820.f, 220.f));
    auto& panel = band.AddComponent<Platform::Image>();
    // Sliced drawing stretches the middle of the sprite and keeps the rounded corners in shape on
    // the wide band.
    panel.SetSprite(UiKit::RoundedPanel("BackgroundBand", 128, 40));
    panel.SetType(Platform::Image::Type::Sliced);
    panel.SetColor(Band);
    panel.SetRaycastTarget(false);

    auto& progress = band.AddComponent<BackgroundProgress>();
    progress.m_CurrentBackgroundIcon = Platform::Handle<Platform::Image>(&Icon(band, "CurrentIcon", -IconX));
    progress.m_NextBackgroundIcon = Platform::Handle<Platform::Image>(&Icon(band, "NextIcon", IconX));

    GameObject& row = GameObject::Create("Steps", &band.GetTransform());
    Place(row, Vector2(0.f), Vector2(380.f, 44.f));
    auto& layout = row.AddComponent<Platform::HorizontalLayoutGroup>();
    // With width control and forced expansion the steps share the row evenly: five of them would
    // get (380 - 4 * 14) / 5 = 64.8 units each.
    layout.SetSpacing(14.f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(true);
    row.AddComponent<ProgressBar>().m_ProgressUnitPrefab = ProgressUnitTemplate::Name;
}
} // namespace BackgroundProgressWidget
