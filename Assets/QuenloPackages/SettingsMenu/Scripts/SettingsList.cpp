/*
 * Sizes and places the list once, in Awake, so rows added later do not change its height.
 */
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsList.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::SettingsMenu
{
void SettingsList::Awake()
{
    m_RectTransform =
        Platform::Handle<Platform::RectTransform>(GetGameObject().GetComponent<Platform::RectTransform>());
    m_ListElements.clear();
    // The search can return a ListElement on this very object, which is not one of its rows.
    for (ListElement* row : GetGameObject().GetComponentsInChildren<ListElement>(true))
        if (&row->GetGameObject() != &GetGameObject())
            m_ListElements.emplace_back(row);
    Platform::RectTransform* rect = m_RectTransform.Get();
    if (!rect)
        return;
    // Three rows give 10 * 3 + 110 * 4 = 470 units.
    const float height = HeightFor(static_cast<int>(m_ListElements.size()));
    rect->SetSizeDelta(Platform::Vector2(rect->Rect().Size().x, height));
    // Hung from the parent's top edge, no inset, as tall as its rows need.
    rect->SetAnchors(Platform::Vector2(rect->AnchorMin().x, 1.f),
                     Platform::Vector2(rect->AnchorMax().x, 1.f));
    const Platform::Vector2 position = rect->AnchoredPosition();
    // Measured from the top edge to the pivot: height 470 with pivot 0.5 gives -235, with pivot 1
    // it gives 0.
    rect->SetAnchoredPosition(Platform::Vector2(position.x, -height * (1.f - rect->Pivot().y)));
}
} // namespace QuenloPackages::Tech::SettingsMenu
