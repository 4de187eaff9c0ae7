// The bot's freeze countdown: the frozen face with a full fill that empties over the duration on
// game time, the seconds left counting down, and the normal face back when the first countdown ends.
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::GameObject;

namespace
{
class OpponentStateIconTest : public ::testing::Test
{
protected:
    OpponentStateIconTest() : world(std::make_unique<Platform::VirtualClock>(0.1))
    {
        world.AddSystem<Platform::TweenSystem>();
        GameObject& root = GameObject::Create("StateIcon");
        icon = &root.AddComponent<OpponentStateIconBehaviour>();
        defaultIcon = &GameObject::Create("Default", &root.GetTransform());
        freezeIcon = &GameObject::Create("Freeze", &root.GetTransform());
        freezeIcon->SetActive(false);
        GameObject& fill = GameObject::Create("Fill", &freezeIcon->GetTransform());
        image = &fill.AddComponent<Platform::Image>();
        text = &GameObject::Create("Seconds", &freezeIcon->GetTransform()).AddComponent<Platform::Text>();
        icon->m_defaultIcon = Platform::Handle<GameObject>(defaultIcon);
        icon->m_freezeIcon = Platform::Handle<GameObject>(freezeIcon);
        icon->m_imageCountdown = Platform::Handle<Platform::Image>(image);
        icon->m_countdownText = Platform::Handle<Platform::Text>(text);
        world.Tick();
    }
    void Run(double seconds)
    {
        // Real time, so a frozen time scale still ends the wait.
        const double end = world.GetTime().unscaledTime + seconds - 1e-9;
        while (world.GetTime().unscaledTime < end)
            world.Tick();
    }
    bool Frozen() const { return freezeIcon->ActiveSelf() && !defaultIcon->ActiveSelf(); }

    Platform::World world;
    OpponentStateIconBehaviour* icon = nullptr;
    GameObject* defaultIcon = nullptr;
    GameObject* freezeIcon = nullptr;
    Platform::Image* image = nullptr;
    Platform::Text* text = nullptr;
};
} // namespace

TEST_F(OpponentStateIconTest, TheFillEmptiesAndTheSecondsCountDownThenTheNormalFaceReturns)
{
    const double start = world.GetTime().time;
    icon->SetFreeze(5.f);
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(image->FillAmount(), 1.f);
    EXPECT_EQ(text->GetText(), "5");

    // The fill only goes down; the number changes once a second, whatever the fill's ease.
    float last = 1.f;
    std::vector<std::pair<std::string, double>> changes;
    for (int i = 0; i < 49; ++i)
    {
        world.Tick();
        EXPECT_LE(image->FillAmount(), last);
        last = image->FillAmount();
        if (changes.empty() || changes.back().first != text->GetText())
            changes.emplace_back(text->GetText(), world.GetTime().time - start);
    }
    EXPECT_TRUE(Frozen());
    EXPECT_GT(image->FillAmount(), 0.f);
    EXPECT_LT(image->FillAmount(), 0.1f);
    ASSERT_EQ(changes.size(), 5u);
    for (size_t i = 0; i < changes.size(); ++i)
    {
        EXPECT_EQ(changes[i].first, std::to_string(5 - i));
        if (i > 0)
        {
            EXPECT_NEAR(changes[i].second, static_cast<double>(i), 0.11) << changes[i].first;
        }
    }
    Run(0.3);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(defaultIcon->ActiveSelf());
    EXPECT_EQ(image->FillAmount(), 0.f);
}

TEST_F(OpponentStateIconTest, TheCountdownRunsOnGameTime)
{
    icon->SetFreeze(1.f);
    world.Tick();
    Platform::Time::SetTimeScale(0.f);
    Run(3.0);
    EXPECT_TRUE(Frozen());
    Platform::Time::SetTimeScale(1.f);
    Run(1.1);
    EXPECT_FALSE(Frozen());
}

TEST_F(OpponentStateIconTest, ASecondFreezeRunsItsOwnCountdownButTheFirstEndRestoresTheFace)
{
    icon->SetFreeze(2.f);
    Run(1.0);
    icon->SetFreeze(2.f);
    EXPECT_EQ(image->FillAmount(), 1.f);
    Run(1.1); // the first countdown is over
    EXPECT_FALSE(Frozen());
    Run(1.0); // the second ends too and leaves the face normal
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(image->FillAmount(), 0.f);
}
