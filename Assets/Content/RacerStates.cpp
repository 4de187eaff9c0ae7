// Sandbox stages that show the player's racer in one body state each ("RacerStates/Run", ...),
// on a patch of floor, so every state can be looked at and screenshotted alone.
#include "Assets/Content/RacerModel.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"

#include <string>

namespace RacerModel
{
namespace
{
using namespace Platform;

// Each value has a case in RacerStatePose::Start and a row in the table in RegisterStates. A new
// value needs both: without the row it has no template, and without the case its stage looks like
// Idle.
enum class BodyState
{
    Idle,
    Run,
    Dizzy,
    PushedBack,
    Frozen,
    Invulnerable,
    Dance,
    Lose,
    Ragdoll,
    Throw,
    Fever,
};

// Long enough to look at; the stages never end the state.
constexpr float StageSeconds = 1000.f;

/// Puts the stage's racer in its state on the first frame.
class RacerStatePose : public Component
{
public:
    // Both fields are filled in by Stage after AddComponent has returned, so they hold their
    // defaults until then and must not be read before Start.
    BodyState state = BodyState::Idle;
    Handle<Racer> racer;

    void Start() override
    {
        Racer* r = racer.Get();
        // The handle is empty when the player template could not be instantiated or has no Racer;
        // the stage then shows just its floor.
        if (!r)
            return;
        switch (state)
        {
        case BodyState::Idle:
            break;
        case BodyState::Run:
            r->SetRun(true, true);
            // The arms play on a layer of their own, so the run and the arm pose are asked for
            // separately and show together.
            r->PlayCrossFadeAnimation(Racer::ArmsUpState, 0.f, Racer::ArmsLayer);
            break;
        case BodyState::Dizzy:
            r->SetIsDissy(true);
            break;
        case BodyState::PushedBack:
            r->SetPushedBack(true);
            break;
        case BodyState::Frozen:
            r->SetIsFreeze(true);
            break;
        case BodyState::Invulnerable:
            r->SetRun(true, true);
            r->BecomeInvulnerable(StageSeconds);
            break;
        case BodyState::Dance:
            r->SetDance();
            break;
        case BodyState::Lose:
            r->SetLose();
            break;
        case BodyState::Ragdoll:
            r->GetTouched(Vector3(0.f, 1.5f, -1.5f), StageSeconds, 0.f);
            break;
        case BodyState::Throw:
            r->SetRun(true, true);
            r->PlayCrossFadeAnimation(Racer::ArmsThrowState, 0.f, Racer::ArmsLayer);
            break;
        case BodyState::Fever:
            // The fever calls belong to Player, not to Racer, hence the cast. A racer of another
            // type would skip them and still run with its arms up.
            if (auto* player = dynamic_cast<Player*>(r))
            {
                player->SetHasFever(true);
                player->SetFeverVisual(true);
            }
            r->SetRun(true, true);
            r->PlayCrossFadeAnimation(Racer::ArmsUpState, 0.f, Racer::ArmsLayer);
            break;
        }
    }
};

GameObject& Stage(BodyState state)
{
    GameObject& stage = GameObject::Create("RacerStage");
    GameObject& floor = GameObject::Create("Floor", &stage.GetTransform());
    // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0, level with the stage's
    // origin under which the racer is placed. The mesh and the collider repeat the same size and
    // must change together.
    floor.GetTransform().SetLocalPosition(Vector3(0.f, -0.1f, 0.f));
    auto& mesh = floor.AddComponent<MeshRenderer>();
    mesh.SetMesh(Mesh::Box(Vector3(4.f, 0.2f, 6.f)));
    mesh.SetSharedMaterial(Material::Create(ShaderKind::Lit, Color{0.75f, 0.78f, 0.84f, 1.f}, "StageFloor"));
    floor.AddComponent<BoxCollider>().SetSize(Vector3(4.f, 0.2f, 6.f));
    GameObject* racer = Templates::Instantiate(PlayerTemplate, &stage.GetTransform());
    auto& pose = stage.AddComponent<RacerStatePose>();
    pose.state = state;
    pose.racer = Handle<Racer>(racer ? racer->GetComponent<Racer>() : nullptr);
    return stage;
}
} // namespace

void RegisterStates()
{
    const std::pair<const char*, BodyState> stages[] = {
        {"RacerStates/Idle", BodyState::Idle},       {"RacerStates/Run", BodyState::Run},
        {"RacerStates/Dizzy", BodyState::Dizzy},     {"RacerStates/PushedBack", BodyState::PushedBack},
        {"RacerStates/Frozen", BodyState::Frozen},   {"RacerStates/Invulnerable", BodyState::Invulnerable},
        {"RacerStates/Dance", BodyState::Dance},     {"RacerStates/Lose", BodyState::Lose},
        {"RacerStates/Ragdoll", BodyState::Ragdoll}, {"RacerStates/Throw", BodyState::Throw},
        {"RacerStates/Fever", BodyState::Fever},
    };
    for (const auto& [name, state] : stages)
    {
        const BodyState s = state;
        // Registering builds nothing; Stage runs when the template is asked for, after this loop
        // has ended. The lambda therefore holds its own copy of the state, taken through a plain
        // local because a structured binding cannot be captured before C++20.
        Templates::Register(name, [s]() -> GameObject& { return Stage(s); });
    }
}
} // namespace RacerModel
