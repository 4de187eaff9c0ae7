/*
 * Holds triangle geometry on the CPU and builds the basic shapes. Vertices and indices are
 * appended first, and MarkChanged then refreshes the bounds and raises the version by which the
 * renderer notices new data; the shape builders end with that call. AddTriangle settles the
 * winding from an outward normal, so builders may list corners in either order. Round shapes come
 * from Revolve, which turns a profile around Y, with Disc closing the cylinder's ends. Ids come
 * from one shared pool, and a destroyed mesh's id goes back through it so that its GPU copy can be
 * freed.
 */
#include "Platform/Render/Mesh.h"

#include "Platform/Render/ResourceIds.h"

#include <cmath>

namespace Platform
{
namespace
{
// Never destroyed: meshes held by statics are released during static destruction.
ResourceIds& MeshIds()
{
    static ResourceIds* ids = new ResourceIds;
    return *ids;
}
} // namespace

Mesh::Mesh() : m_id(MeshIds().Next()) {}

Mesh::~Mesh()
{
    MeshIds().Release(m_id);
}

std::vector<uint32_t> Mesh::TakeReleased()
{
    return MeshIds().TakeReleased();
}

void Mesh::WatchReleased(bool watching)
{
    MeshIds().Watch(watching);
}

// Call after editing vertices or indices directly; AddVertex and AddTriangle do not call it.
// Without it the bounds and the GPU copy stay as they were.
void Mesh::MarkChanged()
{
    ++m_version;
    if (vertices.empty())
    {
        m_min = m_max = Vector3(0.f);
        return;
    }
    // Starts from a real vertex, not from zero: points at x 5 and 7 give 5..7, where a zero start
    // would stretch the box to 0..7.
    m_min = m_max = vertices.front().position;
    for (const Vertex& v : vertices)
    {
        m_min = glm::min(m_min, v.position);
        m_max = glm::max(m_max, v.position);
    }
}

// Callers get at least one range: a mesh that lists none reports all its indices as one, such as
// {0, 36} for a box.
std::vector<Mesh::SubMesh> Mesh::SubMeshRanges() const
{
    if (subMeshes.empty())
        return {SubMesh{0, static_cast<uint32_t>(indices.size())}};
    return subMeshes;
}

// Adds all of `other` as one new range, even if it has several of its own. `other` must be a
// different mesh, because the loops append to the vectors they would be reading.
void Mesh::AppendSubMesh(const Mesh& other)
{
    // Geometry added before the first range needs one of its own; once the list is not empty,
    // SubMeshRanges returns only what it holds.
    if (subMeshes.empty() && !indices.empty())
        subMeshes.push_back(SubMesh{0, static_cast<uint32_t>(indices.size())});
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const uint32_t start = static_cast<uint32_t>(indices.size());
    for (const Vertex& v : other.vertices)
        AddVertex(v);
    // Indices are shifted past the existing vertices: appended to a mesh of 24 vertices, index 2
    // becomes 26.
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
    subMeshes.push_back(SubMesh{start, static_cast<uint32_t>(other.indices.size())});
    MarkChanged();
}

void Mesh::Clear()
{
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    MarkChanged();
}

uint32_t Mesh::AddVertex(const Vertex& v)
{
    vertices.push_back(v);
    return static_cast<uint32_t>(vertices.size() - 1);
}

// The three vertices must already be in the mesh. Only the sign of the dot product counts, so
// `normal` need not have unit length. For (0,0,0), (1,0,0), (0,0,1) facing up, the cross product
// is (0,-1,0) and the order stays; facing down, b and c are swapped.
void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& normal)
{
    // Counter-clockwise on screen in the left-handed world means the cross product of the edges
    // points away from the viewer, so it must oppose the outward normal.
    const Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    if (glm::dot(glm::cross(pb - pa, pc - pa), normal) > 0.f)
        std::swap(b, c);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

// Each face has its own four vertices, 24 in all, because a shared corner could hold only one
// normal and the edges would shade as if rounded.
std::shared_ptr<Mesh> Mesh::Box(const Vector3& size)
{
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals)
    {
        // Two axes spanning the face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = glm::cross(n, u);
        const uint32_t base = static_cast<uint32_t>(m->vertices.size());
        const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i)
        {
            Vertex vert;
            // The sum is a corner of a cube from -1 to 1, and h scales it per axis. For size
            // (2,4,6) the first corner of the +X face is (1,-1,-1) * (1,2,3) = (1,-2,-3).
            vert.position = (n + u * su[i] + v * sv[i]) * h;
            vert.normal = n;
            vert.uv = Vector2((su[i] + 1.f) * 0.5f, (sv[i] + 1.f) * 0.5f);
            m->vertices.push_back(vert);
        }
        m->AddTriangle(base, base + 1, base + 2, n);
        m->AddTriangle(base, base + 2, base + 3, n);
    }
    m->MarkChanged();
    return m;
}

namespace
{
// A surface of revolution around Y: rows of rings given by (radius, y, normal) profiles.
struct ProfilePoint
{
    float radius;
    float y;
    Vector2 normal; // (radial, vertical)
    float v;
};

// Each ring has segments + 1 vertices: the first and last share a position but carry u 0 and 1, so
// the texture does not run backwards across the seam. Vertices are added to the mesh; the caller
// must call MarkChanged.
void Revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments)
{
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s)
        {
            const float a = 2.f * Math::Pi * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::sin(a), cz = std::cos(a);
            Vertex vert;
            vert.position = Vector3(cx * p.radius, p.y, cz * p.radius);
            vert.normal = glm::normalize(Vector3(cx * p.normal.x, p.normal.y, cz * p.normal.x));
            vert.uv = Vector2(static_cast<float>(s) / static_cast<float>(segments), p.v);
            m.vertices.push_back(vert);
        }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        {
            // With 8 segments a row is 9 vertices, so band 1, segment 2 has i0 = base + 11 and i2,
            // on the next ring, base + 20.
            const uint32_t i0 = base + static_cast<uint32_t>(r) * row + s;
            const uint32_t i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            // The averaged normal serves only to choose the winding. The tiny vector added keeps
            // normalize from dividing by zero if the four cancel out.
            const Vector3 n = glm::normalize(m.vertices[i0].normal + m.vertices[i1].normal +
                                             m.vertices[i2].normal + m.vertices[i3].normal + Vector3(1e-6f));
            // At a pole the ring shrinks to a point and one of the two triangles has no area. The
            // first is tested by its edge on the upper ring, the second by its edge on the lower
            // one.
            if (glm::length(m.vertices[i0].position - m.vertices[i1].position) > 1e-7f)
                m.AddTriangle(i0, i1, i2, n);
            if (glm::length(m.vertices[i2].position - m.vertices[i3].position) > 1e-7f)
                m.AddTriangle(i1, i3, i2, n);
        }
}

// A fan around its own centre vertex, with `facing` 1 for up and -1 for down. The rim vertices are
// not shared with the side wall, which keeps the cylinder's edge sharp.
void Disc(Mesh& m, float radius, float y, float facing, int segments)
{
    const uint32_t centre =
        m.AddVertex(Vertex{Vector3(0, y, 0), Vector3(0, facing, 0), Vector2(0.5f), Vector4(1.f)});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s)
    {
        const float a = 2.f * Math::Pi * static_cast<float>(s) / static_cast<float>(segments);
        m.AddVertex(Vertex{Vector3(std::sin(a) * radius, y, std::cos(a) * radius), Vector3(0, facing, 0),
                           Vector2(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)), Vector4(1.f)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        m.AddTriangle(centre, first + s, first + s + 1, Vector3(0, facing, 0));
}
} // namespace

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings)
{
    auto m = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r)
    {
        // With 4 rings, r = 2 gives a quarter turn: full radius, y 0 and v 0.5.
        const float t = Math::Pi * static_cast<float>(r) / static_cast<float>(rings); // 0 at the top
        profile.push_back({std::sin(t) * radius, std::cos(t) * radius, Vector2(std::sin(t), std::cos(t)),
                           1.f - static_cast<float>(r) / static_cast<float>(rings)});
    }
    Revolve(*m, profile, segments);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings)
{
    auto m = std::make_shared<Mesh>();
    // Height includes both caps. Radius 0.5 and height 2 leave a wall from -0.5 to 0.5 and tips at
    // -1 and 1; a height below the diameter leaves no wall, only a sphere of that radius.
    const float half = std::max(0.f, height * 0.5f - radius);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r)
    {
        const float t = 0.5f * Math::Pi * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back(
            {std::sin(t) * radius, half + std::cos(t) * radius, Vector2(std::sin(t), std::cos(t)), 1.f});
    }
    // The lower cap repeats the equator ring, and the band between the two equators is the
    // straight wall. v is 1 on the whole upper cap and 0 on the lower, so the texture's height
    // spans just the wall.
    for (int r = 0; r <= rings; ++r)
    {
        const float t = 0.5f * Math::Pi + 0.5f * Math::Pi * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back(
            {std::sin(t) * radius, -half + std::cos(t) * radius, Vector2(std::sin(t), std::cos(t)), 0.f});
    }
    Revolve(*m, profile, segments);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments)
{
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    Revolve(*m, {{radius, h, Vector2(1, 0), 1.f}, {radius, -h, Vector2(1, 0), 0.f}}, segments);
    Disc(*m, radius, h, 1.f, segments);
    Disc(*m, radius, -h, -1.f, segments);
    m->MarkChanged();
    return m;
}

// Lies flat at y 0, facing up. Tiles of (4, 2) run the coordinates to 4 and 2, and the backend's
// repeat wrapping shows the texture that many times.
std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, Vector2 tiles)
{
    auto m = std::make_shared<Mesh>();
    const float w = width * 0.5f, d = depth * 0.5f;
    const Vector3 n(0, 1, 0);
    m->AddVertex({Vector3(-w, 0, -d), n, Vector2(0, 0), Vector4(1.f)});
    m->AddVertex({Vector3(w, 0, -d), n, Vector2(tiles.x, 0), Vector4(1.f)});
    m->AddVertex({Vector3(w, 0, d), n, Vector2(tiles.x, tiles.y), Vector4(1.f)});
    m->AddVertex({Vector3(-w, 0, d), n, Vector2(0, tiles.y), Vector4(1.f)});
    m->AddTriangle(0, 1, 2, n);
    m->AddTriangle(0, 2, 3, n);
    m->MarkChanged();
    return m;
}

// Faces -Z, so a viewer looking along +Z sees its front, with texture coordinate (0, 0) at the
// bottom left.
std::shared_ptr<Mesh> Mesh::Quad(float width, float height)
{
    auto m = std::make_shared<Mesh>();
    const float w = width * 0.5f, h = height * 0.5f;
    const Vector3 n(0, 0, -1);
    m->AddVertex({Vector3(-w, -h, 0), n, Vector2(0, 0), Vector4(1.f)});
    m->AddVertex({Vector3(w, -h, 0), n, Vector2(1, 0), Vector4(1.f)});
    m->AddVertex({Vector3(w, h, 0), n, Vector2(1, 1), Vector4(1.f)});
    m->AddVertex({Vector3(-w, h, 0), n, Vector2(0, 1), Vector4(1.f)});
    m->AddTriangle(0, 1, 2, n);
    m->AddTriangle(0, 2, 3, n);
    m->MarkChanged();
    return m;
}
} // namespace Platform
