#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
struct StepCounter : Component
{
    int steps = 0;
    int frames = 0;
    float stepDelta = 0.f;
    void FixedUpdate() override
    {
        ++steps;
        stepDelta = Time::DeltaTime();
    }
    void Update() override { ++frames; }
};

struct Case
{
    double frame;
    float scale;
    int frames;
    int expectedSteps;
};
} // namespace

TEST(FrameLoop, PhysicsStepsFollowAccumulatedScaledTime)
{
    const Case cases[] = {
        {1.0 / 60.0, 1.f, 60, 50},  // 1 s of 60 fps: 50 steps of 0.02 s
        {0.02, 1.f, 10, 10},        // one step per frame
        {0.05, 1.f, 10, 25},        // 2.5 per frame on average
        {1.0 / 60.0, 0.5f, 60, 25}, // half speed
        {1.0 / 60.0, 0.f, 60, 0},   // paused
        {1.0, 1.f, 3, 50},          // clamped to 1/3 s a frame: 1 s of steps, not 3 s
    };
    for (const Case& c : cases)
    {
        World world(std::make_unique<VirtualClock>(c.frame));
        Time::SetTimeScale(c.scale);
        StepCounter& counter = GameObject::Create().AddComponent<StepCounter>();
        world.Tick(); // first frame: Start, then steps for this frame's time too
        counter.steps = 0;
        for (int i = 0; i < c.frames; ++i)
            world.Tick();
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
        EXPECT_EQ(counter.frames, c.frames + 1);
        if (c.expectedSteps > 0)
        {
            EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
        }
    }
}

TEST(FrameLoop, TimeValuesAdvanceByTheClock)
{
    World world(std::make_unique<VirtualClock>(0.5));
    Time::SetTimeScale(2.f);
    world.Tick();
    world.Tick();
    const TimeState& t = world.GetTime();
    EXPECT_EQ(t.frameCount, 2u);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 1.f / 3.f); // clamped
    EXPECT_FLOAT_EQ(t.deltaTime, 2.f / 3.f);
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup, 1.0); // real time is not clamped
    EXPECT_NEAR(t.time, 4.0 / 3.0, 1e-6);
    Time::SetTimeScale(-1.f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
}
