#pragma once
// Triangle meshes: vertices with normal, texture coordinate and colour. Front faces are
// counter-clockwise as seen on screen; the generators below make every face point outwards.
// The backend keeps a GPU copy per mesh id and uploads again when the version changes.
#include "Platform/Core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
struct Vertex
{
    Vector3 position{0.f};
    Vector3 normal{0.f, 1.f, 0.f};
    Vector2 uv{0.f};
    Vector4 color{1.f};
};

class Mesh
{
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Index ranges drawn with a renderer's successive materials; none: one range of every index.
    struct SubMesh
    {
        uint32_t indexStart = 0;
        uint32_t indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;
    /// The ranges a renderer draws: subMeshes, or one range of every index.
    std::vector<SubMesh> SubMeshRanges() const;
    /// Appends `other`'s vertices and indices as a new sub-mesh (the first append of a mesh
    /// without sub-meshes makes its own indices the first one).
    void AppendSubMesh(const Mesh& other);

    uint32_t Id() const { return m_id; }
    uint64_t Version() const { return m_version; }
    /// Call after changing vertices or indices so the backend uploads them again.
    void MarkChanged();
    void Clear();
    /// Adds a triangle facing along `normal` (the order is fixed up to face that way).
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& normal);
    uint32_t AddVertex(const Vertex& v);
    Vector3 BoundsMin() const { return m_min; }
    Vector3 BoundsMax() const { return m_max; }

    /// Ids of meshes destroyed since the last call (the backend frees their buffers), kept
    /// only while a backend watches.
    static std::vector<uint32_t> TakeReleased();
    static void WatchReleased(bool watching);

    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 20,
                                         int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    /// Horizontal plane facing +Y, centred on the origin, uv repeated `tiles` times.
    static std::shared_ptr<Mesh> Plane(float width = 10.f, float depth = 10.f, Vector2 tiles = Vector2(1.f));
    /// Vertical quad in the XY plane facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad(float width = 1.f, float height = 1.f);

private:
    uint32_t m_id;
    uint64_t m_version = 1;
    Vector3 m_min{0.f};
    Vector3 m_max{0.f};
};
} // namespace Platform
