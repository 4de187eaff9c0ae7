/*
 * Keeps a renderer's material slots and turns them, with its property block, into the values of a
 * draw item. Each slot has a flag telling whether its material is this renderer's own clone; the
 * two lists must stay equally long. Shared setters clear the flag, and the non-const getters clone
 * on first use, so edits through them don't reach other renderers.
 */
#include "Platform/Render/Renderer.h"

#include <algorithm>

namespace Platform
{
namespace
{
// Built on first use and shared by every renderer without a material, so it must be cloned before
// being changed.
const std::shared_ptr<Material>& DefaultMaterial()
{
    static const std::shared_ptr<Material> m = Material::Create(ShaderKind::Lit, Color{}, "Default");
    return m;
}
} // namespace

const std::shared_ptr<Material>& Renderer::SharedMaterial() const
{
    return m_materials.empty() || !m_materials.front() ? DefaultMaterial() : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_materials.empty())
    {
        m_materials.push_back(std::move(material));
        m_instanced.push_back(false);
        return;
    }
    // Only the first slot is replaced. Clearing its flag makes the next GetMaterial clone the new
    // material instead of handing out the shared one.
    m_materials.front() = std::move(material);
    m_instanced.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

Material& Renderer::GetMaterial()
{
    if (m_materials.empty())
    {
        m_materials.push_back(nullptr);
        m_instanced.push_back(false);
    }
    if (!m_instanced.front() || !m_materials.front())
    {
        m_materials.front() = SharedMaterial()->Clone();
        m_instanced.front() = true;
    }
    return *m_materials.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials()
{
    // An empty list stays empty here, whereas GetMaterial adds a slot. Empty slots are filled with
    // a clone of the default.
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (!m_instanced[i])
        {
            m_materials[i] = (m_materials[i] ? m_materials[i] : DefaultMaterial())->Clone();
            m_instanced[i] = true;
        }
    return m_materials;
}

void Renderer::Resolve(DrawItem& item, size_t index) const
{
    const std::shared_ptr<Material>& chosen =
        m_materials.empty() ? DefaultMaterial() : m_materials[std::min(index, m_materials.size() - 1)];
    const Material& m = chosen ? *chosen : *DefaultMaterial();
    const MaterialPropertyBlock& p = m.Properties();
    item.shader = m.Shader();
    // The renderer's block wins over the material, which wins over the built-in default; the inner
    // call supplies the outer one's fallback.
    item.color = m_block.GetColor("_Color", p.GetColor("_Color", Color{}));
    auto texture = m_block.GetTexture("_MainTex");
    if (!texture)
        texture = p.GetTexture("_MainTex");
    item.texture = texture.get();
    item.textureOffset = m_block.GetTextureOffset("_MainTex", p.GetTextureOffset("_MainTex"));
    item.textureScale = m_block.GetTextureScale("_MainTex", p.GetTextureScale("_MainTex"));
    item.alpha = m_block.GetFloat("_Alpha", p.GetFloat("_Alpha", 1.f));
    item.playerZ = m_block.GetFloat("_PlayerZ", p.GetFloat("_PlayerZ", 0.f));
    item.passedColor = m_block.GetColor("_PassedColor", p.GetColor("_PassedColor", item.passedColor));
    item.blended = m.Transparent();
    item.twoSided = m.Shader() == ShaderKind::Sprite || m.Shader() == ShaderKind::Particle ||
                    m.Shader() == ShaderKind::Text;
}
bool Renderer::MeasuredBounds(const Mesh& mesh, Vector3& min, Vector3& max)
{
    if (mesh.vertices.empty())
        return false;
    // The vertex count also catches vertices added or removed without MarkChanged; vertices merely
    // moved need that call, or the old box is kept.
    if (m_boundsOf != mesh.Id() || m_boundsVersion != mesh.Version() ||
        m_boundsVertices != mesh.vertices.size())
    {
        m_boundsOf = mesh.Id();
        m_boundsVersion = mesh.Version();
        m_boundsVertices = mesh.vertices.size();
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        m_min = m_max = mesh.vertices.front().position;
        for (const Vertex& v : mesh.vertices)
        {
            m_min = glm::min(m_min, v.position);
            m_max = glm::max(m_max, v.position);
        }
    }
    min = m_min;
    max = m_max;
    return true;
}
} // namespace Platform
