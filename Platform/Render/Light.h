#pragma once
// A directional light shining along its transform's +Z. The render system uses the first enabled one.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform
{
class Light final : public Component
{
public:
    Color GetColor() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

private:
    Color m_color{1.f, 0.96f, 0.9f, 1.f};
    float m_intensity = 1.f;
};
} // namespace Platform
