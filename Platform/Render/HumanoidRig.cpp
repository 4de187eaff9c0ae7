/*
 * Builds a jointed figure out of primitive meshes, one game object per bone. Build makes three
 * materials for the new figure, takes its meshes from function-level statics, then chains Bone
 * calls from the root outwards, since a parent's transform must exist before its child is created.
 * Shifted moves a mesh off its centre so that the bone's origin lands on the joint.
 */
#include "Platform/Render/HumanoidRig.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform
{
namespace
{
// Edits the given mesh in place and returns the same pointer, so pass one nobody else is using
// yet.
std::shared_ptr<Mesh> Shifted(std::shared_ptr<Mesh> mesh, const Vector3& by)
{
    for (Vertex& v : mesh->vertices)
        v.position += by;
    // Bounds and version still describe the unshifted vertices until this runs.
    mesh->MarkChanged();
    return mesh;
}

// `at` is relative to the parent bone. With a null mesh the bone is a bare joint without a
// renderer, and the material is ignored.
GameObject& Bone(const std::string& name, Transform& parent, const Vector3& at, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material)
{
    GameObject& bone = GameObject::Create(name, &parent);
    bone.GetTransform().SetLocalPosition(at);
    if (mesh)
    {
        auto& r = bone.AddComponent<MeshRenderer>();
        r.SetMesh(std::move(mesh));
        r.SetSharedMaterial(std::move(material));
    }
    return bone;
}
} // namespace

GameObject& HumanoidRig::Build(const std::string& name, const HumanoidLook& look, Transform* parent)
{
    // Made on each call, so recolouring one figure leaves the others alone, while bones of the
    // same figure share the change.
    auto body = Material::Create(ShaderKind::Lit, look.body, name + " body");
    auto skin = Material::Create(ShaderKind::Lit, look.skin, name + " skin");
    auto legs = Material::Create(ShaderKind::Lit, look.legs, name + " legs");
    // Limbs share their meshes; each hangs down from its joint.
    static const std::shared_ptr<Mesh> upperArm = Shifted(Mesh::Capsule(0.07f, 0.34f, 10, 3), Vector3(0, -0.15f, 0));
    // Built once and shared by all figures, so editing these vertices alters every one. The 0.32
    // capsule spans -0.16 to 0.16; shifted by -0.14 it runs from 0.02 above the joint to 0.30
    // below.
    static const std::shared_ptr<Mesh> lowerArm = Shifted(Mesh::Capsule(0.06f, 0.32f, 10, 3), Vector3(0, -0.14f, 0));
    static const std::shared_ptr<Mesh> upperLeg = Shifted(Mesh::Capsule(0.09f, 0.46f, 10, 3), Vector3(0, -0.21f, 0));
    static const std::shared_ptr<Mesh> lowerLeg = Shifted(Mesh::Capsule(0.08f, 0.46f, 10, 3), Vector3(0, -0.21f, 0));
    static const std::shared_ptr<Mesh> hips = Mesh::Box(Vector3(0.34f, 0.18f, 0.2f));
    static const std::shared_ptr<Mesh> spine = Shifted(Mesh::Box(Vector3(0.32f, 0.22f, 0.19f)), Vector3(0, 0.11f, 0));
    static const std::shared_ptr<Mesh> chest = Shifted(Mesh::Box(Vector3(0.42f, 0.3f, 0.23f)), Vector3(0, 0.12f, 0));
    static const std::shared_ptr<Mesh> head = Shifted(Mesh::Sphere(0.14f, 14, 10), Vector3(0, 0.14f, 0));

    GameObject& root = GameObject::Create(name, parent);
    // Heights add up down the leg: 0.95 - 0.06 - 0.44 - 0.44 leaves the foot at about 0.01 above
    // the root's origin.
    GameObject& h = Bone("Hips", root.GetTransform(), Vector3(0, 0.95f, 0), hips, legs);
    GameObject& s = Bone("Spine", h.GetTransform(), Vector3(0, 0.08f, 0), spine, body);
    GameObject& c = Bone("Chest", s.GetTransform(), Vector3(0, 0.22f, 0), chest, body);
    Bone("Head", c.GetTransform(), Vector3(0, 0.28f, 0), head, skin);
    // Runs twice, with -1 for left and 1 for right; x mirrors the shoulder and hip offsets.
    for (int side = -1; side <= 1; side += 2)
    {
        const std::string prefix = side < 0 ? "Left" : "Right";
        const float x = static_cast<float>(side);
        GameObject& ua = Bone(prefix + "UpperArm", c.GetTransform(), Vector3(0.27f * x, 0.22f, 0), upperArm, body);
        Bone(prefix + "LowerArm", ua.GetTransform(), Vector3(0, -0.32f, 0), lowerArm, skin);
        GameObject& ul = Bone(prefix + "UpperLeg", h.GetTransform(), Vector3(0.1f * x, -0.06f, 0), upperLeg, legs);
        Bone(prefix + "LowerLeg", ul.GetTransform(), Vector3(0, -0.44f, 0), lowerLeg, legs);
    }
    return root;
}
} // namespace Platform
