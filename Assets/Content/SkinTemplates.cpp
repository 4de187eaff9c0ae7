/*
 * Registers a template for every ball and body look, plus a stage template that shows each of them
 * on the player's runner. Nothing is built at registration: the stored lambdas do the work when a
 * template is instantiated. A body skin becomes a set of bones in the runner's rest pose with the
 * look's pieces hung on them. A stage knows its skin only by template name; it creates the runner
 * at once and leaves the dressing to a component that acts in Start.
 */
#include "Assets/Content/SkinTemplates.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelPieceTemplates.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/SkinLooks.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/Rigidbody.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>
#include <tuple>

namespace SkinTemplates
{
namespace
{
using namespace Platform;
using SkinLooks::BodyLook;
using SkinLooks::Piece;
using SkinLooks::Shape;

// `mesh` refers to the slot inside the map, so assigning it fills the cache. Pieces with equal
// radius and height share one mesh, and changing that mesh would change all of them.
std::shared_ptr<Mesh> CapsuleMesh(float radius, float height)
{
    static std::map<std::pair<float, float>, std::shared_ptr<Mesh>> cache;
    std::shared_ptr<Mesh>& mesh = cache[{radius, height}];
    if (!mesh)
        mesh = Mesh::Capsule(radius, height, 12, 4);
    return mesh;
}

// How `size` is read depends on the shape: a box uses all three numbers, a sphere only x, and a
// capsule or cylinder x as the radius and y as the height.
std::shared_ptr<Mesh> MeshOf(const Piece& piece)
{
    switch (piece.shape)
    {
    case Shape::Box:
        return ContentKit::BoxMesh(piece.size);
    case Shape::Sphere:
        return ContentKit::SphereMesh(piece.size.x);
    case Shape::Capsule:
        return CapsuleMesh(piece.size.x, piece.size.y);
    case Shape::Cylinder:
        return ContentKit::CylinderMesh(piece.size.x, piece.size.y, 20);
    }
    // Reached only by a value outside the enum; it is drawn as a box.
    return ContentKit::BoxMesh(piece.size);
}

// Materials are shared by exact colour, alpha included, so a change to one shows on every piece of
// that colour. The base colour is created opaque and the alpha travels separately: red at alpha
// 0.5 becomes opaque red, marked transparent, with "_Alpha" at 0.5.
std::shared_ptr<Material> MaterialOf(const Color& color)
{
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> cache;
    std::shared_ptr<Material>& material = cache[{color.r, color.g, color.b, color.a}];
    if (!material)
    {
        material = Material::Create(ShaderKind::Lit, Color{color.r, color.g, color.b, 1.f}, "SkinPiece");
        if (color.a < 1.f)
        {
            material->SetTransparent(true);
            material->SetFloat("_Alpha", color.a);
        }
    }
    return material;
}

// The skin's own bones stand as the runner's do at rest, each free under the root: once attached
// they follow the runner's bones one to one.
GameObject& BodySkin(const BodyLook& look)
{
    GameObject& root = GameObject::Create(SkinLooks::BodyTemplate(look));
    auto& assembly = root.AddComponent<SkinAssemble>();
    assembly.m_SkinMainColor = look.tint;
    std::map<std::string, Transform*> bones;
    for (const std::string& name : RacerModel::SkinBones())
    {
        const Matrix4 rest = RacerModel::RestPose(name);
        GameObject& bone = GameObject::Create(name, &root.GetTransform());
        // glm matrices are stored by column, so rest[3] is the translation. The upper 3x3 part
        // gives the rotation, which is correct only while the rest pose carries no scale.
        bone.GetTransform().SetLocalPosition(Vector3(rest[3]));
        bone.GetTransform().SetLocalRotation(glm::quat_cast(glm::mat3(rest)));
        bones[name] = &bone.GetTransform();
        // One entry per bone, in the order of SkinBones(). Only the skin's own bone is known here,
        // so the second half stays empty.
        assembly.m_allConstraint.push_back({Handle<Transform>(&bone.GetTransform()), {}});
    }
    int index = 0;
    for (const Piece& piece : look.pieces)
    {
        // A piece whose bone name is unknown hangs on the root instead: it is still drawn, but its
        // offset then counts from the root and it follows no bone.
        Transform* bone = bones.count(piece.bone) ? bones[piece.bone] : &root.GetTransform();
        GameObject& part =
            ContentKit::Child(*bone, "Piece" + std::to_string(index++), piece.offset, piece.euler);
        ContentKit::Draw(part, MeshOf(piece), MaterialOf(piece.color));
    }
    return root;
}

/// Dresses the stage's runners on the first frame, once their own parts have found each other.
class SkinStageDresser : public Component
{
public:
    // Handles, not pointers: Start looks each runner up again and skips one that is gone.
    std::vector<Handle<GameObject>> runners;
    std::string ball;
    std::string body;

    // An empty name leaves that part of the runner as it is, and a runner without the needed
    // component is skipped.
    void Start() override
    {
        for (const Handle<GameObject>& handle : runners)
        {
            GameObject* runner = handle.Get();
            if (!runner)
                continue;
            if (auto* controller = runner->GetComponent<PlayerController>(); controller && !ball.empty())
                controller->SetBallPrefab(ball);
            if (auto* racer = runner->GetComponent<Racer>(); racer && !body.empty())
                if (SkinAssemble* assembly = racer->m_skinAssemble.Get())
                    assembly->AttachSkinTemplate(body);
        }
    }
};

// The runner wearing the skin; a ball stage adds the ball at a larger size beside it.
GameObject& Stage(const std::string& ball, const std::string& body)
{
    // An empty `ball` or `body` means that this part is not shown; Register passes exactly one of
    // the two.
    GameObject& stage = GameObject::Create("SkinStage");
    GameObject& floor = ContentKit::Child(stage.GetTransform(), "Floor", Vector3(0.f, -0.1f, 0.f));
    ContentKit::Draw(floor, ContentKit::BoxMesh(Vector3(4.f, 0.2f, 6.f)),
                     Material::Create(ShaderKind::Lit, Color{0.75f, 0.78f, 0.84f, 1.f}, "StageFloor"));
    auto& dresser = stage.AddComponent<SkinStageDresser>();
    dresser.ball = ball;
    dresser.body = body;
    // The runner places itself on its path, so it stands in the middle, its back to the camera
    // as the race camera sees it.
    if (GameObject* runner = Templates::Instantiate(RacerModel::PlayerTemplate, &stage.GetTransform()))
        dresser.runners.emplace_back(runner);
    if (!ball.empty())
        if (GameObject* big = Templates::Instantiate(ball, &stage.GetTransform()))
        {
            big->GetTransform().SetLocalPosition(Vector3(-1.3f, 1.3f, 0.8f));
            big->GetTransform().SetLocalScale(Vector3(2.5f));
            // Kinematic, so that gravity and collisions don't carry the display ball away from its
            // place.
            if (auto* physics = big->GetComponent<Rigidbody>())
                physics->SetIsKinematic(true);
        }
    return stage;
}
} // namespace

void Register()
{
    for (const SkinLooks::BallLook& look : SkinLooks::Balls())
    {
        const std::string name = SkinLooks::BallTemplate(look);
        // The lambda outlives this pass of the loop, so it holds copies of the name and the look.
        Templates::Register(
            name, [name, look]() -> GameObject& { return LevelPieceTemplates::PlayerBall(name, look); });
        // The inner brackets are needed: StagePrefix and "Ball" are both plain C strings and can't
        // be added to each other. Lava gives "SkinStages/BallLava".
        Templates::Register(StagePrefix + ("Ball" + look.name),
                            [name]() -> GameObject& { return Stage(name, ""); });
    }
    for (const BodyLook& look : SkinLooks::Bodies())
    {
        const std::string name = SkinLooks::BodyTemplate(look);
        Templates::Register(name, [look]() -> GameObject& { return BodySkin(look); });
        Templates::Register(StagePrefix + ("Body" + look.name),
                            [name]() -> GameObject& { return Stage("", name); });
    }
}
} // namespace SkinTemplates
