/*
 * Plays clips built by the UiAnimation helpers through an Animator and checks the colour, scale
 * and opacity they produce. Play picks a state by name and Evaluate moves time on by the seconds
 * given, so the checks follow from the sum of those steps. One test runs a whole marker with two
 * layers; the other looks at a single clip of no length.
 */
#include "Platform/UI/UiAnimation.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "UiFixture.h"

using namespace Platform;

// A progress marker's states: "Todo" grey and small, "Active_Lerp" pulsing and turning gold, "Done"
// green; the marker's group fades in with "Show".
TEST_F(UiFixture, NamedStatesDriveColourScaleAndOpacity)
{
    GameObject& unit =
        Child("Unit", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    CanvasGroup& group = unit.AddComponent<CanvasGroup>();
    group.SetAlpha(0.f);
    GameObject& dot = Child("Dot", unit, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    Image& image = dot.AddComponent<Image>();
    // This colour differs from those of all the states, so the first check can tell an untouched
    // image from a driven one.
    image.SetColor(Color{0.2f, 0.4f, 0.6f, 1.f});

    const Color grey{0.5f, 0.5f, 0.5f, 1.f}, gold{1.f, 0.8f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    auto todo = std::make_shared<AnimationClip>("Todo");
    UiAnimation::AddGraphicColor(*todo, "Dot", grey, grey, 0.f);
    // Equal values at both ends make a constant, holding the scale at 0.8 for as long as the state
    // plays.
    UiAnimation::AddScale(*todo, "Dot", AnimationCurve::Linear(0.f, 0.8f, 0.f, 0.8f));
    auto active = UiAnimation::Pulse("Active_Lerp", "Dot", 1.5f, 1.f);
    UiAnimation::AddGraphicColor(*active, "Dot", grey, gold, 0.5f);
    auto done = std::make_shared<AnimationClip>("Done");
    UiAnimation::AddGraphicColor(*done, "Dot", green, green, 0.f);

    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& marker = controller->AddLayer("Marker");
    // Idle has no clip, so it drives nothing and the image keeps its own colour until a state is
    // played.
    marker.AddState("Idle", 0.f);
    marker.AddState("Todo", 0.1f, todo);
    marker.AddState("Active_Lerp", active, true);
    marker.AddState("Done", 0.1f, done);
    // The fade has its own layer, so it can run while the marker layer stays in one of its states.
    AnimatorLayer& show = controller->AddLayer("Show");
    show.AddState("Hidden", 0.f);
    show.AddState("Show", UiAnimation::Fade("Show", 0.f, 1.f, 0.4f));
    Animator& animator = unit.AddComponent<Animator>(controller);

    // Nothing driven yet: the colour the image had is its rest value.
    animator.Evaluate(0.f);
    EXPECT_FLOAT_EQ(image.GetColor().b, 0.6f);

    animator.Play("Todo");
    animator.Evaluate(0.05f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(dot.GetTransform().LocalScale().x, 0.8f);

    animator.Play("Active_Lerp");
    animator.Evaluate(0.25f);
    // A quarter second is half of the 0.5 s colour change: red is midway from 0.5 to 1, green
    // midway from 0.5 to 0.8.
    EXPECT_NEAR(image.GetColor().r, 0.75f, 1e-4f);
    EXPECT_NEAR(image.GetColor().g, 0.65f, 1e-4f);
    EXPECT_GT(dot.GetTransform().LocalScale().y, 1.f);
    animator.Evaluate(0.25f); // the top of the pulse
    EXPECT_NEAR(dot.GetTransform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(image.GetColor().b, 0.f, 1e-4f);

    animator.Play("Done");
    // The second Play doesn't replace "Done", as the two states are on different layers; the
    // colour and the opacity are both checked after one step.
    animator.Play("Show");
    animator.Evaluate(0.2f);
    EXPECT_FLOAT_EQ(image.GetColor().g, 1.f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 0.f);
    // 0.2 s is half of the 0.4 s fade.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    // Done drives no scale: the scale goes back to its rest value.
    EXPECT_FLOAT_EQ(dot.GetTransform().LocalScale().x, 1.f);
    // This runs far past the end of the fade, which must hold its last value.
    animator.Evaluate(1.f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.f);
}

TEST_F(UiFixture, AFadeOfNoDurationEndsAtItsEndValue)
{
    const std::shared_ptr<AnimationClip> fade = UiAnimation::Fade("Out", 1.f, 0.f, 0.f);
    ASSERT_EQ(fade->Bindings().size(), 1u);
    // Start and end fall on the same moment, time 0, and the end value 0 has to win over the start
    // value 1.
    EXPECT_FLOAT_EQ(fade->Bindings()[0].curve.Evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(fade->Length(), 0.f);
}
