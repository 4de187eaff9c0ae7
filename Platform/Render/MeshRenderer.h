#pragma once
// Draws a mesh at its object's transform. Its bounds are the mesh's vertices' box, measured again
// only when the mesh changes.
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Renderer.h"

namespace Platform
{
class MeshRenderer final : public Renderer
{
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;
    bool LocalBounds(Vector3& min, Vector3& max) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};
} // namespace Platform
