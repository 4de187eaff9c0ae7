// The showcase scene and its templates: racers on their start floors, an obstacle with a target,
// a conveyor, a fading glass block that a drag turns, a thrown ball, sparkles, a 3D title and a UI panel with
// a counting button. The racers run through their animator's "Legs_Run" state.
#include "Assets/Content/Showcase.h"

#include "Assets/Content/HumanoidRig.h"
#include "Assets/Content/ProgressUnitTemplate.h"
#include "Assets/Content/ShowcaseBall.h"
#include "Assets/Content/ShowcaseClickCounter.h"
#include "Assets/Content/ShowcaseDrag.h"
#include "Assets/Content/ShowcaseFade.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant_TextureOffset.h"
#include "Assets/scripts/UI/ProgressBar.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

using namespace Platform;
using GameContent::HumanoidLook;
namespace HumanoidRig = GameContent::HumanoidRig;

namespace
{
// The parameter is a reference to an array of exactly three floats, so a palette entry of another
// length does not compile. Alpha is fixed at 1.
Color Rgb(const float (&c)[3])
{
    return Color{c[0], c[1], c[2], 1.f};
}

// The renderer shares the material it is handed instead of owning it alone, so a caller that keeps
// its pointer, as Conveyor does, still holds the object the mesh is drawn with.
MeshRenderer& AddMesh(GameObject& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
{
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetMesh(std::move(mesh));
    r.SetSharedMaterial(std::move(material));
    return r;
}

// One stride of a run: the legs swing in opposition, each knee bends as its leg comes forward,
// the arms swing against the legs and the hips bob twice a stride.
std::shared_ptr<const AnimatorController> RunController()
{
    // Built on the first call and kept for the life of the program, so all racers share one
    // controller and the clip is assembled only once.
    static const std::shared_ptr<const AnimatorController> controller = []
    {
        // Length of one stride in seconds. Every key below is a fraction of it, so changing it
        // alters the pace and leaves the pose sequence as it is.
        constexpr float T = 0.7f;
        // Swings from one extreme to the opposite and back. The first and last keys are equal so
        // that the loop has no jump: swing(-30) gives -30 at 0 s, 30 at 0.35 s and -30 again at
        // 0.7 s.
        const auto swing = [](float from) {
            return AnimationCurve{{0.f, from}, {T * 0.5f, -from}, {T, from}};
        };
        auto run = std::make_shared<AnimationClip>("Legs_Run");
        // Each path must match the bone hierarchy of the rig that HumanoidRig::Build returns. The
        // two thighs start at opposite extremes, which keeps them half a stride apart.
        run->Add("Hips/LeftUpperLeg", AnimatedProperty::LocalEulerX, swing(-30.f));
        run->Add("Hips/RightUpperLeg", AnimatedProperty::LocalEulerX, swing(30.f));
        // The left thigh travels from 30 back to -30 in the second half of the stride, so this
        // knee peaks at 65 degrees midway through it, at 0.525 s. The right knee does the same in
        // the first half, at 0.175 s.
        run->Add("Hips/LeftUpperLeg/LeftLowerLeg", AnimatedProperty::LocalEulerX,
                 AnimationCurve{{0.f, 5.f}, {T * 0.5f, 5.f}, {T * 0.75f, 65.f}, {T, 5.f}});
        run->Add("Hips/RightUpperLeg/RightLowerLeg", AnimatedProperty::LocalEulerX,
                 AnimationCurve{{0.f, 5.f}, {T * 0.25f, 65.f}, {T * 0.5f, 5.f}, {T, 5.f}});
        // Each arm starts with the opposite sign to the leg on its own side: the left arm is at 35
        // while the left thigh is at -30.
        run->Add("Hips/Spine/Chest/LeftUpperArm", AnimatedProperty::LocalEulerX, swing(35.f));
        run->Add("Hips/Spine/Chest/RightUpperArm", AnimatedProperty::LocalEulerX, swing(-35.f));
        // These keys are whole heights and not offsets, so they have to suit the leg length of the
        // rig. The hips are highest, at 0.99, at a quarter and three quarters of the stride, when
        // the thighs pass each other.
        run->Add("Hips", AnimatedProperty::LocalPositionY,
                 AnimationCurve{
                     {0.f, 0.95f}, {T * 0.25f, 0.99f}, {T * 0.5f, 0.95f}, {T * 0.75f, 0.99f}, {T, 0.95f}});
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayer& legs = c->AddLayer("Legs");
        // An animator that is not told to play anything rests here without a clip. ShowcaseRacer
        // therefore has to start "Legs_Run" by name.
        legs.AddState("Empty", 0.f);
        legs.AddState("Legs_Run", run, true);
        legs.SetDefaultState("Empty");
        return c;
    }();
    return controller;
}

// Builds the rig, sets the arm pose that the run clip leaves alone, then starts the run. The
// caller places the racer. stridePhase shifts the start of the run: the scene uses 0 for the
// player and 0.5 for the opponent, so the two do not step in unison.
GameObject& ShowcaseRacer(const std::string& name, const HumanoidLook& look, float stridePhase = 0.f)
{
    GameObject& root = HumanoidRig::Build(name, look);
    // Arms out a little, elbows bent; the animator swings the rest.
    Transform& t = root.GetTransform();
    // The clip has curves only for the X angle of the upper arms, so the outward tilt about Z is
    // set here, mirrored between left and right. A bone that is not found is skipped and keeps the
    // pose it was built with.
    if (Transform* a = t.Find("Hips/Spine/Chest/LeftUpperArm"))
        a->SetLocalEulerAngles(Vector3(0.f, 0.f, -12.f));
    if (Transform* a = t.Find("Hips/Spine/Chest/RightUpperArm"))
        a->SetLocalEulerAngles(Vector3(0.f, 0.f, 12.f));
    // The clip has no curve for the lower arms, so this bend holds through the whole run.
    for (const char* arm :
         {"Hips/Spine/Chest/LeftUpperArm/LeftLowerArm", "Hips/Spine/Chest/RightUpperArm/RightLowerArm"})
        if (Transform* a = t.Find(arm))
            a->SetLocalEulerAngles(Vector3(-55.f, 0.f, 0.f));
    auto& animator = root.AddComponent<Animator>(RunController());
    animator.Play("Legs_Run", 0, stridePhase);
    return root;
}

GameObject& StartFloor()
{
    // The root sits where the racer stands; the slab's top face is at its height and the slab
    // runs ahead along +Z.
    GameObject& floor = GameObject::Create("StartFloor");
    auto material = Material::Create(ShaderKind::Track, Rgb(Showcase::Palette::Floor), "Track");
    material->SetFloat("_PlayerZ", 2.f);
    material->SetColor("_PassedColor", Color{0.8f, 0.84f, 1.f, 1.f});
    // The slab is 0.4 thick and centred at y -0.2, which puts its top at exactly 0. Centred at z 8
    // with a length of 24, it reaches from 4 behind the root to 20 ahead of it.
    GameObject& slab = GameObject::Create("Slab", &floor.GetTransform());
    slab.GetTransform().SetLocalPosition(Vector3(0.f, -0.2f, 8.f));
    AddMesh(slab, Mesh::Box(Vector3(2.f, 0.4f, 24.f)), material);
    auto& slabCollider = slab.AddComponent<BoxCollider>();
    // Has to stay equal to the size of the mesh above, or the ball would bounce off a surface that
    // differs from the one on screen.
    slabCollider.SetSize(Vector3(2.f, 0.4f, 24.f));
    slabCollider.SetBounciness(Showcase::BallBounciness); // a bounce needs both sides bouncy
    return floor;
}

GameObject& ShowcaseObstacle()
{
    GameObject& root = GameObject::Create("Obstacle");
    GameObject& wall = GameObject::Create("Wall", &root.GetTransform());
    // Half the wall's height of 2, so the wall stands on the root's ground level and its top is at
    // 2.
    wall.GetTransform().SetLocalPosition(Vector3(0.f, 1.f, 0.f));
    AddMesh(wall, Mesh::Box(Vector3(1.8f, 2.f, 0.3f)),
            Material::Create(ShaderKind::Lit, Color{0.85f, 0.25f, 0.3f, 1.f}));
    // Bull's-eye rings stacked a little apart towards the camera so they never share a depth.
    GameObject& target = GameObject::Create("Target", &root.GetTransform());
    // The wall is 0.3 deep, so its near face is at z -0.15 and the target's origin lies just in
    // front of it.
    target.GetTransform().SetLocalPosition(Vector3(0.f, 1.2f, -0.16f));
    // Turns the target's local +Y towards -Z, the side the camera looks from. The flat faces of
    // the cylinders then face the viewer, and a step along local Y moves a ring off the wall.
    target.GetTransform().SetLocalEulerAngles(Vector3(-90.f, 0.f, 0.f));
    const float radii[3] = {0.55f, 0.36f, 0.17f};
    const Color colors[3] = {{1.f, 1.f, 1.f, 1.f}, {0.9f, 0.1f, 0.12f, 1.f}, {1.f, 1.f, 1.f, 1.f}};
    for (int i = 0; i < 3; ++i)
    {
        GameObject& ring = GameObject::Create("Ring", &target.GetTransform());
        // The smaller discs come later and sit further out, so each leaves a band of the one
        // behind it visible. Their centres end up at z -0.16, -0.18 and -0.20.
        ring.GetTransform().SetLocalPosition(Vector3(0.f, 0.02f * static_cast<float>(i), 0.f));
        AddMesh(ring, Mesh::Cylinder(radii[i], 0.02f, 32), Material::Create(ShaderKind::Lit, colors[i]));
    }
    return root;
}

GameObject& Conveyor()
{
    GameObject& belt = GameObject::Create("Conveyor");
    auto material = Material::Create(ShaderKind::Lit, Color{}, "Conveyor");
    material->SetMainTexture(
        Texture::Stripes(64, 4, Color{0.2f, 0.2f, 0.24f, 1.f}, Color{0.95f, 0.8f, 0.2f, 1.f}));
    AddMesh(belt, Mesh::Plane(1.6f, 4.f, Vector2(1.f, 4.f)), material);
    auto& scroll = belt.AddComponent<Tapis_Roulant_TextureOffset>();
    scroll.offsetYSpeed = 0.6f;
    // Both entries are the same material that the belt's renderer shares, so the scroller works on
    // what is drawn and not on a copy.
    scroll.tapisRoulantMats = {material, material};
    return belt;
}

GameObject& Glass()
{
    GameObject& glass = GameObject::Create("Glass");
    auto material = Material::Create(ShaderKind::Lit, Color{0.55f, 0.85f, 1.f, 1.f}, "Glass");
    material->SetTransparent(true);
    // The opacity goes through this shader value; the alpha of the base colour above stays at 1.
    material->SetFloat("_Alpha", 0.6f);
    AddMesh(glass, Mesh::Box(Vector3(1.2f, 1.2f, 1.2f)), material);
    glass.AddComponent<ShowcaseFade>();
    glass.AddComponent<ShowcaseDrag>();
    return glass;
}

GameObject& Sparkles()
{
    GameObject& fx = GameObject::Create("Sparkles");
    auto& ps = fx.AddComponent<ParticleSystem>();
    ps.settings.ratePerSecond = 40.f;
    ps.settings.burstCount = 20;
    ps.settings.startSpeed = 2.5f;
    ps.settings.coneAngle = 35.f;
    ps.settings.gravity = 0.4f;
    // The end colour has zero alpha and the end size is a fifth of the start size, so a particle
    // fades and shrinks away instead of popping out at the end of its life.
    ps.settings.startColor = Color{1.f, 0.9f, 0.3f, 1.f};
    ps.settings.endColor = Color{1.f, 0.3f, 0.1f, 0.f};
    ps.settings.startSize = 0.25f;
    ps.settings.endSize = 0.05f;
    return fx;
}

GameObject& Title()
{
    GameObject& title = GameObject::Create("Title");
    auto& text = title.AddComponent<TextMesh>();
    text.SetText("RACER");
    text.SetFontSize(20);
    text.SetCharacterSize(0.5f);
    text.SetAnchor(TextAnchor::MiddleCenter);
    text.SetAlignment(0.5f);
    text.SetColor(Color{1.f, 1.f, 1.f, 1.f});
    return title;
}

// Adds the RectTransform itself, so call it once for an object that has none yet. Where the
// anchors coincide, size is the plain size; where they are apart, it is added to the span between
// them, so (0, 0) fills the parent and a negative value leaves a margin.
RectTransform& Rect(GameObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                    Vector2 size)
{
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

Text& Label(GameObject& o, std::string s, float size, TextAnchor align, const Color& c)
{
    auto& t = o.AddComponent<Text>();
    t.SetText(std::move(s));
    t.SetFontSize(size);
    t.SetAlignment(align);
    t.SetColor(c);
    // Text lies on top of other elements, such as the button, and would otherwise catch the touch
    // meant for what is underneath.
    t.SetRaycastTarget(false);
    return t;
}

// A row of progress markers above the counter: two done, the active one pulsing, two to do.
void Markers(GameObject& panel)
{
    GameObject& row = GameObject::Create("Markers", &panel.GetTransform());
    // Together with the counter and the bar this makes a column in the left half of the panel. The
    // row covers y 117 to 167, the counter -5 to 105 and the bar -102 to -58, all inside the
    // panel's -180 to 180.
    Rect(row, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(-230.f, 142.f), Vector2(400.f, 50.f));
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(14.f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(true);
    layout.SetChildForceExpandHeight(true);
    auto& bar = row.AddComponent<ProgressBar>();
    // The bar is given its unit template before Init asks for five units, and the index comes
    // last. Counting from zero, index 2 leaves units 0 and 1 done, makes 2 the active one and has
    // 3 and 4 still to do.
    bar.m_ProgressUnitPrefab = ProgressUnitTemplate::Name;
    bar.Init(5);
    bar.SetProgressIndex(2);
}

// Builds the canvas with the panel along the bottom edge and the ring in the top right corner. The
// click counter is attached last because it needs both the button and the text built on the way.
GameObject& Panel()
{
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().SetScaleMode(Canvas::ScaleMode::Expand);
    Transform& canvas = canvasObject.GetTransform();

    GameObject& panel = GameObject::Create("Panel", &canvas);
    // Anchored to both bottom corners, so the width follows the canvas less 80, a margin of 40 on
    // each side. The contents reach from -440 to 440, so they fit while the canvas is at least 960
    // wide.
    Rect(panel, Vector2(0.f, 0.f), Vector2(1.f, 0.f), Vector2(0.5f, 0.f), Vector2(0.f, 40.f),
         Vector2(-80.f, 360.f));
    panel.AddComponent<Image>().SetColor(Rgb(Showcase::Palette::Panel));

    GameObject& counter = GameObject::Create("Counter", &panel.GetTransform());
    Rect(counter, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(-230.f, 50.f), Vector2(420.f, 110.f));
    Text& counterText =
        Label(counter, "Clicks: 0", 64.f, TextAnchor::MiddleCenter, Color{1.f, 1.f, 1.f, 1.f});

    Markers(panel);

    GameObject& barBack = GameObject::Create("BarBack", &panel.GetTransform());
    Rect(barBack, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(-230.f, -80.f), Vector2(400.f, 44.f));
    barBack.AddComponent<Image>().SetColor(Color{0.45f, 0.22f, 0.08f, 1.f});
    GameObject& bar = GameObject::Create("Bar", &barBack.GetTransform());
    // Stretches over the whole of BarBack. The fill amount below limits how much of the image is
    // drawn and does not change this rectangle.
    Rect(bar, Vector2(0.f), Vector2(1.f), Vector2(0.5f), Vector2(0.f), Vector2(0.f));
    auto& fill = bar.AddComponent<Image>();
    fill.SetColor(Color{1.f, 0.92f, 0.3f, 1.f});
    fill.SetType(Image::Type::Filled);
    fill.SetFillAmount(0.65f);

    GameObject& button = GameObject::Create("Button", &panel.GetTransform());
    Rect(button, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(220.f, 0.f), Vector2(440.f, 200.f));
    button.AddComponent<Image>().SetColor(Rgb(Showcase::Palette::Button));
    auto& b = button.AddComponent<Button>();
    GameObject& label = GameObject::Create("Label", &button.GetTransform());
    Rect(label, Vector2(0.f), Vector2(1.f), Vector2(0.5f), Vector2(0.f), Vector2(0.f));
    Label(label, "Tap me", 72.f, TextAnchor::MiddleCenter, Color{1.f, 1.f, 1.f, 1.f});

    GameObject& ring = GameObject::Create("Ring", &canvas);
    // Anchors and pivot are all at the top right, so the ring's own corner stays 40 units in from
    // both edges whatever the canvas size. Its parent is the canvas and not the panel.
    Rect(ring, Vector2(1.f), Vector2(1.f), Vector2(1.f), Vector2(-40.f, -40.f), Vector2(160.f, 160.f));
    auto& radial = ring.AddComponent<Image>();
    radial.SetColor(Color{1.f, 1.f, 1.f, 0.9f});
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(2);
    radial.SetFillAmount(0.7f);
    radial.SetRaycastTarget(false);

    canvasObject.AddComponent<AudioSource>();
    auto& clicks = canvasObject.AddComponent<ShowcaseClickCounter>();
    // These are assigned after AddComponent has returned, so the counter cannot rely on them in
    // anything that runs while it is being added. Both targets live under the same canvas object
    // as the counter.
    clicks.button = Platform::Handle<Platform::Button>(&b);
    clicks.label = Platform::Handle<Platform::Text>(&counterText);
    return canvasObject;
}

// The scene's tweens, animators and ball need these systems; a World that has them keeps its own.
void EnsureSystems(World& world)
{
    // Each system is checked separately, so a world that has only some of them gets just the rest,
    // and a repeated call adds nothing.
    if (!world.GetSystem<TweenSystem>())
        world.AddSystem<TweenSystem>();
    if (!world.GetSystem<AnimationSystem>())
        world.AddSystem<AnimationSystem>();
    if (!world.GetSystem<PhysicsWorld>())
        world.AddSystem<PhysicsWorld>();
}

/// The camera and the light; returns the camera's object.
GameObject& ShowcaseStage(bool sandbox)
{
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(55.f);
    camera.SetBackgroundColor(Rgb(Showcase::Palette::Sky));
    if (sandbox)
    {
        // The position has to be set before LookAt, which works out the rotation from where the
        // camera stands.
        cameraObject.GetTransform().SetPosition(Vector3(0.f, 2.2f, -5.5f));
        cameraObject.GetTransform().LookAt(Vector3(0.f, 0.9f, 0.f));
    }
    else
    {
        // Between the two start floors, high enough to see both racers and what lies ahead.
        cameraObject.GetTransform().SetPosition(Vector3(-1.2f, 4.4f, -7.5f));
        cameraObject.GetTransform().SetEulerAngles(Vector3(20.f, 0.f, 0.f));
    }

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Light>().SetIntensity(0.85f);
    light.GetTransform().SetEulerAngles(Vector3(50.f, -30.f, 0.f));
    return cameraObject;
}

std::string& SandboxName()
{
    // A static inside a function is created on first use, so the name can be set from any file's
    // start-up code without depending on initialisation order.
    static std::string name;
    return name;
}
} // namespace

GameObject& Showcase::Ball(const Vector3& launchPosition, const Vector3& launchVelocity, float period)
{
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition(launchPosition);
    // The mesh and the collider below take the same radius, so the ball touches the floor where it
    // appears to.
    AddMesh(ball, Mesh::Sphere(BallRadius), Material::Create(ShaderKind::Lit, Rgb(Palette::Ball)));
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(BallRadius);
    sphere.SetBounciness(BallBounciness);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(0.4f);
    // A small fast body can pass through a thin collider between two physics steps; continuous
    // detection tests the path in between.
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // Rolling at the throw's speed spins a small ball faster than the default limit allows.
    body.SetMaxAngularVelocity(60.f);
    auto& thrower = ball.AddComponent<ShowcaseBall>();
    // Repeats the position already given to the transform, so the thrower's launch point and the
    // ball's starting place agree.
    thrower.launchPosition = launchPosition;
    thrower.launchVelocity = launchVelocity;
    thrower.period = period;
    return ball;
}

void Showcase::SetSandboxTemplate(std::string name)
{
    SandboxName() = std::move(name);
}
// Returns a reference to the stored string, so a later SetSandboxTemplate changes what an earlier
// caller sees through it.
const std::string& Showcase::SandboxTemplate()
{
    return SandboxName();
}

// Only stores builders; objects come into being when a template is instantiated or a scene is
// loaded. Each lambda spells out its reference return type, because without it the lambda would
// return a GameObject by value.
void Showcase::Register()
{
    Templates::Register("ShowcaseRacer",
                        []() -> GameObject& { return ShowcaseRacer("Racer", HumanoidLook{}); });
    Templates::Register("ShowcaseStartFloor", []() -> GameObject& { return StartFloor(); });
    Templates::Register("ShowcaseObstacle", []() -> GameObject& { return ShowcaseObstacle(); });
    Templates::Register("ShowcaseConveyor", []() -> GameObject& { return Conveyor(); });
    Templates::Register("ShowcaseGlass", []() -> GameObject& { return Glass(); });
    Templates::Register("ShowcaseBall", []() -> GameObject& { return Showcase::Ball(); });
    Templates::Register("ShowcaseSparkles", []() -> GameObject& { return Sparkles(); });
    Templates::Register("ShowcaseTitle", []() -> GameObject& { return Title(); });
    Templates::Register("ShowcasePanel", []() -> GameObject& { return Panel(); });

    Scenes::Register("showcase",
                     [](World& world)
                     {
                         // Comes before any object is created, since the racers, the ball and the
                         // panel bring components that work through these systems.
                         EnsureSystems(world);
                         ShowcaseStage(false);
                         // The identity rotation, with w as the first argument.
                         const Quaternion none(1.f, 0.f, 0.f, 0.f);
                         Templates::Instantiate("ShowcaseStartFloor", Vector3(0.f), none);
                         // Each slab is 2 wide, so this one covers x -3.4 to -1.4 and the player's
                         // covers -1 to 1, with a gap of 0.4 between them.
                         Templates::Instantiate("ShowcaseStartFloor", Vector3(-2.4f, 0.f, 0.f), none);
                         // The racers are built directly and not through the "ShowcaseRacer"
                         // template, which takes no name, look or stride phase. The player stays
                         // at the origin, at the start of its floor.
                         GameObject& player = ShowcaseRacer("Player", HumanoidLook{});
                         (void)player;
                         HumanoidLook red;
                         red.body = Color{0.9f, 0.2f, 0.2f, 1.f};
                         GameObject& opponent = ShowcaseRacer("Opponent", red, 0.5f);
                         opponent.GetTransform().SetPosition(Vector3(-2.4f, 0.f, 0.f));
                         Templates::Instantiate("ShowcaseObstacle", Vector3(0.f, 0.f, 9.f), none);
                         // Raised by 0.01 because the belt is a flat plane and would flicker
                         // against the top of the slab at the same height.
                         Templates::Instantiate("ShowcaseConveyor", Vector3(-2.4f, 0.01f, 5.f), none);
                         // Half the height of the 1.2 cube, so it rests level with the top of the
                         // slab.
                         Templates::Instantiate("ShowcaseGlass", Vector3(1.1f, 0.6f, 5.f), none);
                         Showcase::Ball();
                         Templates::Instantiate("ShowcaseSparkles", Vector3(0.f, 2.3f, 8.8f), none);
                         Templates::Instantiate("ShowcaseTitle", Vector3(-1.2f, 5.6f, 12.f), none);
                         Templates::Instantiate("ShowcasePanel");
                     });

    Scenes::Register("sandbox",
                     [](World& world)
                     {
                         EnsureSystems(world);
                         GameObject& camera = ShowcaseStage(true);
                         // The name is read each time the scene loads, not at registration, so
                         // SetSandboxTemplate may be called after Register but has to come before
                         // the load.
                         GameObject* shown = Templates::Instantiate(Showcase::SandboxTemplate(), Vector3(0.f),
                                                                    Quaternion(1.f, 0.f, 0.f, 0.f));
                         // When no object comes back, the scene is left with just the camera and
                         // the light.
                         if (!shown)
                             return;
                         // A template can choose its own view by carrying a child at this path;
                         // without one, the default sandbox view stays. World position and
                         // rotation are copied once, so the camera does not follow the child
                         // later.
                         const Transform* point = shown->GetTransform().Find(Showcase::SandboxCameraPoint);
                         if (point)
                         {
                             camera.GetTransform().SetPosition(point->Position());
                             camera.GetTransform().SetRotation(point->Rotation());
                         }
                     });
}
