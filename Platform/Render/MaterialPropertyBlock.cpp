/*
 * Looks up named values in one map per kind of value. A missing name is never inserted; the caller
 * gets the fallback instead, or null for a texture.
 */
#include "Platform/Render/MaterialPropertyBlock.h"

namespace Platform
{
Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const
{
    auto it = m_colors.find(name);
    return it == m_colors.end() ? fallback : it->second;
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const
{
    auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const
{
    auto it = m_textures.find(name);
    // Null can mean either that the name is unset or that a null texture was stored; HasTexture
    // tells them apart.
    return it == m_textures.end() ? nullptr : it->second;
}

Vector2 MaterialPropertyBlock::GetTextureOffset(std::string_view name, Vector2 fallback) const
{
    auto it = m_offsets.find(name);
    return it == m_offsets.end() ? fallback : it->second;
}

Vector2 MaterialPropertyBlock::GetTextureScale(std::string_view name, Vector2 fallback) const
{
    auto it = m_scales.find(name);
    return it == m_scales.end() ? fallback : it->second;
}

bool MaterialPropertyBlock::IsEmpty() const
{
    // Counts entries, not values: a float explicitly set to 0 makes the block non-empty.
    return m_colors.empty() && m_floats.empty() && m_textures.empty() && m_offsets.empty() && m_scales.empty();
}

void MaterialPropertyBlock::Clear()
{
    // Also drops this block's references to its textures.
    m_colors.clear();
    m_floats.clear();
    m_textures.clear();
    m_offsets.clear();
    m_scales.clear();
}
} // namespace Platform
