/*
 * Creates and copies materials and answers queries on top of their property block, supplying the
 * defaults the block does not know.
 */
#include "Platform/Render/Material.h"

namespace Platform
{
Material::Material(ShaderKind shader, std::string name) : m_shader(shader), m_name(std::move(name)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const Color& color, std::string name)
{
    auto m = std::make_shared<Material>(shader, std::move(name));
    m->SetMainColor(color);
    return m;
}

std::shared_ptr<Material> Material::Clone() const
{
    // Property values are copied, but texture pointers still refer to the same textures as the
    // source.
    auto copy = std::make_shared<Material>(m_shader, m_name + " (Instance)");
    copy->m_transparent = m_transparent;
    copy->m_properties = m_properties;
    return copy;
}

bool Material::Transparent() const
{
    // Text, Sprite and Particle are transparent whatever the flag says, so SetTransparent(false)
    // has no effect on them.
    return m_transparent || m_shader == ShaderKind::Text || m_shader == ShaderKind::Sprite ||
           m_shader == ShaderKind::Particle;
}

float Material::GetFloat(std::string_view name) const
{
    // An unset alpha must read as fully opaque, not 0.
    return m_properties.GetFloat(name, name == "_Alpha" ? 1.f : 0.f);
}

bool Material::HasProperty(std::string_view name) const
{
    return m_properties.HasColor(name) || m_properties.HasFloat(name) || m_properties.HasTexture(name) ||
           m_properties.HasTextureOffset(name) || m_properties.HasTextureScale(name);
}
} // namespace Platform
