#pragma once
// A shader kind with named properties. Materials are shared by reference: changing a shared
// material changes every renderer drawing it; Renderer::GetMaterial() makes a private copy.
#include "Platform/Render/MaterialPropertyBlock.h"
#include "Platform/Render/ShaderKind.h"

#include <memory>
#include <string>

namespace Platform
{
class Material
{
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    static std::shared_ptr<Material> Create(ShaderKind shader, const Color& color, std::string name = "Material");
    /// A copy with the same shader and properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    ShaderKind Shader() const { return m_shader; }
    void SetShader(ShaderKind shader) { m_shader = shader; }
    /// Drawn in the transparent pass (blended, sorted back to front, no depth writes).
    bool Transparent() const;
    void SetTransparent(bool transparent) { m_transparent = transparent; }

    void SetColor(std::string_view name, const Color& c) { m_properties.SetColor(name, c); }
    void SetFloat(std::string_view name, float v) { m_properties.SetFloat(name, v); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { m_properties.SetTexture(name, std::move(t)); }
    void SetTextureOffset(std::string_view name, Vector2 offset) { m_properties.SetTextureOffset(name, offset); }
    void SetTextureScale(std::string_view name, Vector2 scale) { m_properties.SetTextureScale(name, scale); }
    Color GetColor(std::string_view name) const { return m_properties.GetColor(name, Color{}); }
    /// 0 for an unset float, except "_Alpha" which reads 1.
    float GetFloat(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return m_properties.GetTexture(name); }
    Vector2 GetTextureOffset(std::string_view name) const { return m_properties.GetTextureOffset(name); }
    Vector2 GetTextureScale(std::string_view name) const { return m_properties.GetTextureScale(name); }
    bool HasProperty(std::string_view name) const;

    /// Shorthands for "_Color" and "_MainTex".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    const MaterialPropertyBlock& Properties() const { return m_properties; }

private:
    ShaderKind m_shader;
    std::string m_name;
    bool m_transparent = false;
    MaterialPropertyBlock m_properties;
};
} // namespace Platform
