/*
 * Turns a mesh into draw items that share one model matrix, pairing index ranges with materials.
 * The render system asks for the local bounds first, to cull, and collects draws only from what
 * may show.
 */
#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/GameObject.h"

#include <algorithm>

namespace Platform
{
void MeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    if (!m_mesh || m_mesh->indices.empty())
        return;
    // Sub-mesh i takes material i; materials past the last sub-mesh draw it again on top.
    const std::vector<Mesh::SubMesh>& subMeshes = m_mesh->subMeshes;
    const Mesh::SubMesh whole{0, static_cast<uint32_t>(m_mesh->indices.size())};
    const size_t ranges = subMeshes.empty() ? 1 : subMeshes.size();
    // With 2 sub-meshes and 3 materials this gives 3 draws over ranges 0, 1 and 1; with 3
    // sub-meshes and 1 material, Resolve clamps each draw to that material.
    const size_t draws = std::max(ranges, std::max<size_t>(SharedMaterials().size(), 1));
    const Matrix4 model = GetTransform().LocalToWorldMatrix();
    for (size_t i = 0; i < draws; ++i)
    {
        DrawItem item;
        item.mesh = m_mesh.get();
        item.model = model;
        const Mesh::SubMesh& range = subMeshes.empty() ? whole : subMeshes[std::min(i, ranges - 1)];
        item.indexStart = range.indexStart;
        item.indexCount = range.indexCount;
        Resolve(item, i);
        out.push_back(item);
    }
}

bool MeshRenderer::LocalBounds(Vector3& min, Vector3& max)
{
    return m_mesh && MeasuredBounds(*m_mesh, min, max);
}
} // namespace Platform
