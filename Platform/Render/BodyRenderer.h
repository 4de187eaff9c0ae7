#pragma once
// One renderer made of several meshes, each carried by a bone (a transform below the renderer's
// object, or the object itself): a rigidly skinned body. Enabling, materials and property
// overrides act on the whole body at once, so a runner can be hidden, recoloured or blinked as
// one. Parts whose bone is gone are skipped.
#include "Platform/Core/Object.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class Transform;

class BodyRenderer final : public Renderer
{
public:
    struct Part
    {
        std::shared_ptr<Mesh> mesh;
        Handle<Transform> bone;
        /// The mesh's placement in its bone's space.
        Matrix4 offset{1.f};
    };

    void AddPart(std::shared_ptr<Mesh> mesh, Transform& bone, const Matrix4& offset = Matrix4(1.f));
    const std::vector<Part>& Parts() const { return m_parts; }
    void ClearParts() { m_parts.clear(); }

    void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

private:
    std::vector<Part> m_parts;
};
} // namespace Platform
