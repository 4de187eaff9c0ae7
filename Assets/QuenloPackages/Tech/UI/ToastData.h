#pragma once
// The look and timing of toasts: one shared data asset, "ToastData" in the asset registry.
#include "Platform/Core/Math.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/Sprite.h"

#include <cstdint>
#include <memory>

namespace QuenloPackages::Tech::UI
{
class ToastData
{
public:
    static constexpr const char* AssetName = "ToastData";

    /// Seconds a toast stays fully visible.
    float m_Duration = 0.5f;
    /// Sorting order of the toast canvas.
    int32_t m_OrderInLayer = 20;
    std::shared_ptr<Platform::Sprite> m_BackgroundImage; // set in the asset
    Platform::Color m_BackgroundColor;                   // set in the asset
    std::shared_ptr<Platform::Font> m_FontAsset;         // set in the asset; none: the default font
    Platform::Color m_FontColor;                         // set in the asset
};
} // namespace QuenloPackages::Tech::UI
