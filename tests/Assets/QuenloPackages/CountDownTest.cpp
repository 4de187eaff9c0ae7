/*
 * Runs a CountDown on a virtual clock of 20 frames a second and reads its label. The fixture puts
 * the label on a child of the CountDown's object and ticks once, so the count has begun when a
 * test starts. Seconds then moves time on, and Input injects the tap.
 */
#include "Assets/QuenloPackages/Tech/CountDown.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

using namespace QuenloPackages::Tech;
using Platform::GameObject;

namespace
{
class CountDownTest : public ::testing::Test
{
protected:
    CountDownTest()
        : world(std::make_unique<Platform::VirtualClock>(0.05)), input(world.AddSystem<Platform::Input>())
    {
        GameObject& root = GameObject::Create("CountDown");
        GameObject& child = GameObject::Create("Label", &root.GetTransform());
        label = &child.AddComponent<Platform::Text>();
        root.AddComponent<CountDown>();
        world.Tick(); // first frame: the countdown begins
    }
    void Seconds(double s)
    {
        // Adding 0.5 rounds to the nearest frame: 0.95 s gives 19 frames even if the product falls
        // just short of 19.
        for (int i = 0; i < static_cast<int>(s * 20.0 + 0.5); ++i)
            world.Tick();
    }

    // world must stay ahead of input, which is initialised from it.
    Platform::World world;
    Platform::Input& input;
    Platform::Text* label = nullptr;
};
} // namespace

TEST_F(CountDownTest, CountsDownOncePerSecondThenReadsTimesUp)
{
    EXPECT_EQ(label->GetText(), "");
    // One frame short of a second the label is still empty; the first number shown is 9, and
    // TIME'S UP comes after ten seconds.
    Seconds(0.95);
    EXPECT_EQ(label->GetText(), "");
    Seconds(0.05);
    EXPECT_EQ(label->GetText(), "9\ntap to skip");
    Seconds(4.0);
    EXPECT_EQ(label->GetText(), "5\ntap to skip");
    Seconds(4.0);
    EXPECT_EQ(label->GetText(), "1\ntap to skip");
    Seconds(1.0);
    EXPECT_EQ(label->GetText(), "TIME'S UP");
    EXPECT_EQ(label->GetColor(), Platform::Color{});
}

TEST_F(CountDownTest, ATapTurnsItYellowAndEndsItAtOnce)
{
    Seconds(3.0);
    EXPECT_EQ(label->GetText(), "7\ntap to skip");
    input.InjectDown(0, {10.f, 10.f});
    world.Tick();
    EXPECT_EQ(label->GetText(), "TIME'S UP");
    EXPECT_EQ(label->GetColor(), (Platform::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}));
    input.InjectUp(0, {10.f, 10.f});
    Seconds(10.0);
    EXPECT_EQ(label->GetText(), "TIME'S UP");
}
