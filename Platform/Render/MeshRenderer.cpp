#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/GameObject.h"

namespace Platform
{
void MeshRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    if (!m_mesh || m_mesh->indices.empty())
        return;
    DrawItem item;
    item.mesh = m_mesh.get();
    item.model = GetTransform().LocalToWorldMatrix();
    Resolve(item);
    out.push_back(item);
}
} // namespace Platform
