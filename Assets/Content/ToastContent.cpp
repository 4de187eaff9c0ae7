/*
 * Fills one ToastData with the rounded panel, a nearly opaque dark box colour and white text, then
 * registers it under the type's own asset name; other fields keep their defaults.
 */
#include "Assets/Content/ToastContent.h"

#include "Assets/Content/PanelArt.h"
#include "Assets/QuenloPackages/Tech/UI/ToastData.h"
#include "Platform/Core/AssetRegistry.h"

#include <memory>

namespace GameContent::ToastContent
{
void RegisterAssets()
{
    using QuenloPackages::Tech::UI::ToastData;
    auto data = std::make_shared<ToastData>();
    data->m_BackgroundImage = PanelArt::Rounded();
    data->m_BackgroundColor = Platform::Color{0.10f, 0.12f, 0.22f, 0.92f};
    data->m_FontColor = Platform::Color{1.f, 1.f, 1.f, 1.f};
    Platform::AssetRegistry::Set<ToastData>(ToastData::AssetName, data);
}
} // namespace GameContent::ToastContent
