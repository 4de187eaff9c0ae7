// The fading panel: hidden at creation, a fade on game time in each direction, taps only once
// fully shown, and the events each call raises.
#include "Assets/QuenloPackages/Tech/View.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/UI/CanvasGroup.h"

#include <gtest/gtest.h>

using Platform::GameObject;

namespace
{
class Panel : public QuenloPackages::Tech::View<Panel>
{
};

struct Counts
{
    int shows = 0, hides = 0, finished = 0;
};

class ViewTest : public ::testing::Test
{
protected:
    // The virtual clock moves 0.05 s per tick, so a fade of 0.3 s spans six frames. The three
    // listeners use different addresses as keys, and the closing tick runs one frame before a test
    // body starts.
    ViewTest() : world(std::make_unique<Platform::VirtualClock>(0.05))
    {
        GameObject& object = GameObject::Create("Panel");
        group = &object.AddComponent<Platform::CanvasGroup>();
        panel = &object.AddComponent<Panel>();
        panel->OnShow.Add(Platform::Delegate<>::Entry(&counts, [this] { ++counts.shows; }));
        panel->OnHide.Add(Platform::Delegate<>::Entry(&counts.hides, [this] { ++counts.hides; }));
        panel->OnTransitionFinished.Add(
            Platform::Delegate<>::Entry(&counts.finished, [this] { ++counts.finished; }));
        world.Tick();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Tick();
    }

    // Built before the constructor body runs, so the objects created there already have a world;
    // group and panel only borrow components.
    Platform::World world;
    Platform::CanvasGroup* group = nullptr;
    Panel* panel = nullptr;
    Counts counts;
};
} // namespace

TEST_F(ViewTest, StartsHiddenFadesInThenTakesTapsAndFadesOut)
{
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());

    panel->Show();
    EXPECT_EQ(counts.shows, 1);
    Frames(3); // 0.15 s of 0.3
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
    EXPECT_FALSE(group->Interactable());
    // Seven frames make 0.35 s; stopping at six would leave the end of the fade to float rounding.
    Frames(4);
    EXPECT_EQ(group->Alpha(), 1.f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(counts.finished, 1);

    panel->Hide();
    EXPECT_EQ(counts.hides, 1);
    EXPECT_FALSE(group->Interactable()); // at once, for the whole fade
    Frames(2);
    // Two frames are 0.1 s of 0.3, so a third of the opacity is gone and about 0.667 remains.
    EXPECT_NEAR(group->Alpha(), 1.f - 0.1f / 0.3f, 0.01f);
    Frames(5);
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(counts.finished, 2);
}

TEST_F(ViewTest, HideWhileHiddenRaisesOnHideWithoutAFade)
{
    panel->Hide();
    EXPECT_EQ(counts.hides, 1);
    EXPECT_FALSE(panel->m_InTransition);
    // Ten frames are 0.5 s, longer than a fade takes, so a fade started by mistake would have
    // raised the finished event by now.
    Frames(10);
    EXPECT_EQ(counts.finished, 0);
}

TEST_F(ViewTest, ShowWhileVisibleFadesInAgainFromTransparent)
{
    panel->Show();
    Frames(8);
    ASSERT_EQ(group->Alpha(), 1.f);
    panel->Show();
    Frames(1);
    // One step from zero gives about 0.167; a fade that carried on from the current alpha would
    // still read 1.
    EXPECT_NEAR(group->Alpha(), 0.05f / 0.3f, 0.01f);
    EXPECT_FALSE(group->Interactable());
}

TEST_F(ViewTest, AFadeOfNoDurationEndsAtTheFirstStep)
{
    for (float duration : {0.f, -1.f})
    {
        panel->m_FadeInDuration = duration;
        panel->Show();
        Frames(1);
        EXPECT_EQ(group->Alpha(), 1.f) << duration;
        EXPECT_TRUE(group->Interactable()) << duration;
        panel->Init();
    }
}

TEST_F(ViewTest, ATimeScaleOfZeroFreezesTheFade)
{
    panel->Show();
    Frames(2);
    const float reached = group->Alpha();
    Platform::Time::SetTimeScale(0.f);
    Frames(10);
    // The comparison is exact: with game time stopped 0.1 s into the fade, ten frames may not add
    // even a rounding error.
    EXPECT_EQ(group->Alpha(), reached);
    Platform::Time::SetTimeScale(1.f);
    Frames(10);
    EXPECT_EQ(group->Alpha(), 1.f);
}
