#pragma once
// Base of everything drawn in the scene. Holds shared materials, private instances made on
// demand, and a per-renderer property override set applied over the material when drawn.
#include "Platform/Core/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderBackend.h"

#include <memory>
#include <vector>

namespace Platform
{
class Camera;

class Renderer : public Component
{
public:
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// This renderer's own copy of its first material, made from the shared one on first use
    /// (an empty Lit material when it has none); later changes touch this renderer only.
    Material& GetMaterial();
    /// Own copies of every material, made on first use.
    const std::vector<std::shared_ptr<Material>>& Materials();

    /// Copies the current overrides into `block` (cleared first).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    /// The draw items of this frame, properties resolved (material, then overrides).
    virtual void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) = 0;
    /// The box its draws fit in, in the object's own space; false when it has none it can tell
    /// (it is then never culled).
    virtual bool LocalBounds(Vector3& /*min*/, Vector3& /*max*/) { return false; }

protected:
    /// Resolves the first material (or a default) and the overrides into `item`.
    void Resolve(DrawItem& item) const { Resolve(item, 0); }
    /// The same with the material at `index` (the last one past the end, a default when none).
    void Resolve(DrawItem& item, size_t index) const;
    /// The box of `mesh`'s vertices, measured again only when the mesh, its version or its
    /// vertex count changes; false when it has no vertices.
    bool MeasuredBounds(const Mesh& mesh, Vector3& min, Vector3& max);

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_instanced;
    MaterialPropertyBlock m_block;
    // The measured box and what it was measured on (a mesh may be filled without MarkChanged).
    uint32_t m_boundsOf = 0; // mesh id (never reused)
    uint64_t m_boundsVersion = 0;
    size_t m_boundsVertices = 0;
    Vector3 m_min{0.f};
    Vector3 m_max{0.f};
};
} // namespace Platform
