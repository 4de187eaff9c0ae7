// An element that shows up a moment after its screen: hidden at once at each enable, faded in
// once the delay has passed in game time (a paused game holds it back).
#include "Assets/scripts/UI/DisplayAfterDelay.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiAnimation.h"

#include <gtest/gtest.h>

TEST(DisplayAfterDelay, HidesAtEachEnableAndFadesInAfterTheDelayOfGameTime)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(0.1));
    world.AddSystem<Platform::AnimationSystem>();
    auto controller = std::make_shared<Platform::AnimatorController>();
    Platform::AnimatorLayer& layer = controller->AddLayer("Fade");
    layer.AddState("Shown", 0.f);
    layer.AddState(DisplayAfterDelay::HiddenState, Platform::UiAnimation::Fade("Hidden", 0.f, 0.f, 0.f));
    layer.AddState(DisplayAfterDelay::FadeInState, Platform::UiAnimation::Fade("In", 0.f, 1.f, 0.3f));

    world.BeginConstruction();
    Platform::GameObject& object = Platform::GameObject::Create("NoThanks");
    auto& group = object.AddComponent<Platform::CanvasGroup>();
    auto& animator = object.AddComponent<Platform::Animator>(controller);
    object.AddComponent<DisplayAfterDelay>().m_DelayBeforeDisplay = 1.f;
    world.EndConstruction();
    auto state = [&] { return animator.CurrentStateName(0); };

    EXPECT_EQ(state(), DisplayAfterDelay::HiddenState);
    for (int i = 0; i < 9; ++i)
        world.Tick();
    EXPECT_EQ(state(), DisplayAfterDelay::HiddenState);
    EXPECT_EQ(group.Alpha(), 0.f);
    for (int i = 0; i < 6; ++i)
        world.Tick();
    EXPECT_EQ(state(), DisplayAfterDelay::FadeInState);
    EXPECT_GT(group.Alpha(), 0.f);

    // Shown again later: hidden at once, and the delay starts over; a paused game holds it.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(state(), DisplayAfterDelay::HiddenState);
    Platform::Time::SetTimeScale(0.f);
    for (int i = 0; i < 20; ++i)
        world.Tick();
    EXPECT_EQ(state(), DisplayAfterDelay::HiddenState);
    Platform::Time::SetTimeScale(1.f);
    for (int i = 0; i < 12; ++i)
        world.Tick();
    EXPECT_EQ(state(), DisplayAfterDelay::FadeInState);
}
