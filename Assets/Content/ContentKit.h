#pragma once
// Small building blocks of the level templates: a named child with a mesh, a box collider.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace ContentKit
{
// Copies of a template share their meshes: building them again for every copy would cost more
// than the rest of a level's generation.
inline std::shared_ptr<Platform::Mesh> BoxMesh(const Platform::Vector3& size)
{
    static std::map<std::tuple<float, float, float>, std::shared_ptr<Platform::Mesh>> cache;
    // Indexing with a new size inserts an empty pointer, and the reference lets the build below
    // fill that same slot. The floats must match exactly, so 0.3 and 0.30001 give two meshes.
    std::shared_ptr<Platform::Mesh>& mesh = cache[{size.x, size.y, size.z}];
    if (!mesh)
        mesh = Platform::Mesh::Box(size);
    // The cache keeps its own share, so the mesh outlives its users; editing its vertices would
    // change every object of that size.
    return mesh;
}

inline std::shared_ptr<Platform::Mesh> CylinderMesh(float radius, float height, int segments = 24)
{
    static std::map<std::tuple<float, float, int>, std::shared_ptr<Platform::Mesh>> cache;
    // The segment count is part of the key, so a 20-sided and a 24-sided cylinder of equal size
    // stay separate.
    std::shared_ptr<Platform::Mesh>& mesh = cache[{radius, height, segments}];
    if (!mesh)
        mesh = Platform::Mesh::Cylinder(radius, height, segments);
    return mesh;
}

/// Small or far spheres take fewer segments: every triangle costs a software rasteriser
/// alike, however few pixels it covers.
inline std::shared_ptr<Platform::Mesh> SphereMesh(float radius, int segments = 24, int rings = 16)
{
    static std::map<std::tuple<float, int, int>, std::shared_ptr<Platform::Mesh>> cache;
    std::shared_ptr<Platform::Mesh>& mesh = cache[{radius, segments, rings}];
    if (!mesh)
        mesh = Platform::Mesh::Sphere(radius, segments, rings);
    return mesh;
}

inline std::shared_ptr<Platform::Mesh> PlaneMesh(float width, float depth)
{
    static std::map<std::pair<float, float>, std::shared_ptr<Platform::Mesh>> cache;
    std::shared_ptr<Platform::Mesh>& mesh = cache[{width, depth}];
    if (!mesh)
        mesh = Platform::Mesh::Plane(width, depth);
    return mesh;
}

/// A part of a merged mesh: a (shared) mesh at a position, turned by `euler` degrees.
struct Placed
{
    std::shared_ptr<Platform::Mesh> mesh;
    Platform::Vector3 position{0.f};
    Platform::Vector3 euler{0.f};
};

/// The parts as one mesh: parts that never move apart and share a material become one draw.
/// The same parts (by mesh and placing) give the same mesh back.
inline std::shared_ptr<Platform::Mesh> MergedMesh(const std::vector<Placed>& parts)
{
    static std::map<std::vector<double>, std::shared_ptr<Platform::Mesh>> cache;
    std::vector<double> key;
    for (const Placed& p : parts)
        key.insert(key.end(), {double(p.mesh->Id()), p.position.x, p.position.y, p.position.z, p.euler.x,
                               p.euler.y, p.euler.z});
    std::shared_ptr<Platform::Mesh>& mesh = cache[key];
    if (mesh)
        return mesh;
    mesh = std::make_shared<Platform::Mesh>();
    for (const Placed& p : parts)
    {
        const Platform::Quaternion turn = Platform::Math::Euler(p.euler);
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        for (Platform::Vertex v : p.mesh->vertices)
        {
            v.position = turn * v.position + p.position;
            v.normal = turn * v.normal;
            mesh->AddVertex(v);
        }
        for (uint32_t i : p.mesh->indices)
            mesh->indices.push_back(first + i);
    }
    mesh->MarkChanged();
    return mesh;
}

/// A child of `parent` at a local position and rotation (Euler degrees).
inline Platform::GameObject& Child(Platform::Transform& parent, std::string name,
                                   const Platform::Vector3& position = Platform::Vector3(0.f),
                                   const Platform::Vector3& euler = Platform::Vector3(0.f))
{
    Platform::GameObject& child = Platform::GameObject::Create(std::move(name), &parent);
    // Set after parenting, so both values are in the parent's space.
    child.GetTransform().SetLocalPosition(position);
    child.GetTransform().SetLocalEulerAngles(euler);
    return child;
}

inline Platform::MeshRenderer& Draw(Platform::GameObject& object, std::shared_ptr<Platform::Mesh> mesh,
                                    std::shared_ptr<Platform::Material> material)
{
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

/// A drawn box child of that size.
inline Platform::GameObject& Block(Platform::Transform& parent, std::string name,
                                   const Platform::Vector3& position, const Platform::Vector3& size,
                                   std::shared_ptr<Platform::Material> material,
                                   const Platform::Vector3& euler = Platform::Vector3(0.f))
{
    Platform::GameObject& block = Child(parent, std::move(name), position, euler);
    // The size goes into the mesh and not into the transform's scale, so children of a block are
    // not stretched.
    Draw(block, BoxMesh(size), std::move(material));
    return block;
}

// Each call adds another collider, so one object can carry several with different centres, as a
// hammer's head does.
inline Platform::BoxCollider& Box(Platform::GameObject& object, const Platform::Vector3& size,
                                  const Platform::Vector3& center = Platform::Vector3(0.f),
                                  bool trigger = false)
{
    auto& box = object.AddComponent<Platform::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(trigger);
    return box;
}

/// A solid drawn box.
inline Platform::GameObject& SolidBlock(Platform::Transform& parent, std::string name,
                                        const Platform::Vector3& position, const Platform::Vector3& size,
                                        std::shared_ptr<Platform::Material> material,
                                        const Platform::Vector3& euler = Platform::Vector3(0.f))
{
    Platform::GameObject& block = Block(parent, std::move(name), position, size, std::move(material), euler);
    // The collider shares the mesh's object and size, so the two turn together.
    Box(block, size);
    return block;
}
} // namespace ContentKit
