/*
 * Emits one draw item per usable part, all sharing the settings resolved once for the whole
 * renderer.
 */
#include "Platform/Render/BodyRenderer.h"

#include "Platform/Core/Transform.h"

namespace Platform
{
void BodyRenderer::AddPart(std::shared_ptr<Mesh> mesh, Transform& bone, const Matrix4& offset)
{
    m_parts.push_back(Part{std::move(mesh), Handle<Transform>(&bone), offset});
}

void BodyRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera&)
{
    DrawItem item;
    Resolve(item);
    for (const Part& part : m_parts)
    {
        const Transform* bone = part.bone.Get();
        if (!bone || !part.mesh || part.mesh->indices.empty())
            continue;
        // The item holds a plain pointer, so the part must keep its mesh alive until the item is
        // drawn.
        item.mesh = part.mesh.get();
        item.model = bone->LocalToWorldMatrix() * part.offset;
        out.push_back(item);
    }
}
} // namespace Platform
