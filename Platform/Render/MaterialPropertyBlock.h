/*
 * Stores each kind of value in its own map, so one name may hold a colour and a float at once
 * without conflict. Setters insert or overwrite, getters return copies or a default, and the Has
 * methods tell a stored value from a default one.
 */
#pragma once
// Named shader properties: colours, floats, textures and texture offsets/scales. Materials hold
// one set; a renderer may hold another that overrides its materials' values when drawn.
#include "Platform/Core/Math.h"
#include "Platform/Render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{
class MaterialPropertyBlock
{
public:
    void SetColor(std::string_view name, const Color& c) { m_colors[std::string(name)] = c; }
    void SetFloat(std::string_view name, float v) { m_floats[std::string(name)] = v; }
    // Storing null keeps the entry, so HasTexture stays true; Clear is the way to remove it.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { m_textures[std::string(name)] = std::move(t); }
    void SetTextureOffset(std::string_view name, Vector2 offset) { m_offsets[std::string(name)] = offset; }
    void SetTextureScale(std::string_view name, Vector2 scale) { m_scales[std::string(name)] = scale; }

    /// The value, or `fallback` when the property is not set here.
    Color GetColor(std::string_view name, const Color& fallback = Color{0.f, 0.f, 0.f, 0.f}) const;
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name, Vector2 fallback = Vector2(0.f)) const;
    // The defaults, offset 0 and scale 1, leave texture coordinates unchanged.
    Vector2 GetTextureScale(std::string_view name, Vector2 fallback = Vector2(1.f)) const;

    // Checks the colour map alone; the same name set as a float does not count.
    bool HasColor(std::string_view name) const { return m_colors.find(name) != m_colors.end(); }
    bool HasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }
    bool HasTexture(std::string_view name) const { return m_textures.find(name) != m_textures.end(); }
    bool HasTextureOffset(std::string_view name) const { return m_offsets.find(name) != m_offsets.end(); }
    bool HasTextureScale(std::string_view name) const { return m_scales.find(name) != m_scales.end(); }
    bool IsEmpty() const;
    void Clear();

private:
    // std::less<> lets find() compare a string_view with the keys directly, so reads build no
    // temporary std::string. Only the setters do.
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::map<std::string, Vector2, std::less<>> m_offsets;
    std::map<std::string, Vector2, std::less<>> m_scales;
};
} // namespace Platform
