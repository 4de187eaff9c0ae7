// A session recorded where input enters the engine plays back into another World frame for frame:
// the same touches with the same phases and positions, the same frame times, and no live input
// getting in while it plays.
#include "Platform/Host/SessionRecorder.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/Host/HeadlessHost.h"
#include "Platform/Host/SessionFile.h"
#include "Platform/Host/SessionPlayer.h"
#include "Platform/Input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// What one frame showed: its times and its touches, positions to the bit.
std::string FrameView(const World& world, const Input& input)
{
    const TimeState& t = world.GetTime();
    std::string out =
        std::to_string(t.unscaledDeltaTime) + "/" + std::to_string(t.realtimeSinceStartup) + ":";
    for (const Touch& touch : input.FrameTouches())
        out += " " + std::to_string(touch.fingerId) + "/" + std::to_string(int(touch.phase)) + "@" +
               std::to_string(touch.position.x) + "," + std::to_string(touch.position.y) + "+" +
               std::to_string(touch.deltaPosition.x);
    return out;
}

// What is injected after each frame, and the frame time the next one takes.
struct Step
{
    double frameTime;
    std::function<void(Input&)> inject;
};

const std::vector<Step>& Script()
{
    static const std::vector<Step> steps = {
        {1.0 / 60.0,
         [](Input& in) {
             in.InjectDown(0, {10.5f, 20.25f});
         }},
        {1.0 / 60.0,
         [](Input& in)
         {
             // A run of moves: only the last one counts.
             in.InjectMove(0, {11.f, 21.f});
             in.InjectMove(0, {12.f, 22.f});
             in.InjectMove(0, {13.333f, 23.f});
         }},
        {0.05,
         [](Input& in)
         {
             // Up and down again before a frame: the press waits for the frame after.
             in.InjectUp(0, {14.f, 24.f});
             in.InjectDown(0, {100.f, 200.f});
             in.InjectDown(3, {300.f, 400.f});
         }},
        {0.05, [](Input&) {}},
        {0.5,
         [](Input& in) {
             in.InjectMove(3, {301.f, 401.f});
         }},
        {1.0 / 30.0, [](Input& in) { in.ReleaseAll(); }},
        {1.0 / 30.0, [](Input&) {}},
    };
    return steps;
}
} // namespace

TEST(SessionRecorder, ARecordedSessionPlaysBackFrameForFrameAndShutsOutLiveInput)
{
    std::vector<std::string> played;
    Session session;
    {
        SessionRecorder recorder(Session{});
        auto clock = std::make_unique<VirtualClock>(1.0 / 60.0);
        VirtualClock& steps = *clock;
        World world(recorder.Wrap(std::move(clock)));
        HeadlessHost host(540, 960);
        host.Attach(world);
        Input& input = *world.GetSystem<Input>();
        recorder.Watch(input);
        for (const Step& step : Script())
        {
            host.Step(world);
            played.push_back(FrameView(world, input));
            step.inject(input);
            steps.SetStep(step.frameTime);
        }
        host.Step(world);
        played.push_back(FrameView(world, input));
        const Result<Session> read = SessionFile::Decode(SessionFile::Encode(recorder.Recorded()));
        ASSERT_TRUE(read) << read.Error();
        session = read.Value();
    }
    ASSERT_EQ(session.frames.size(), played.size());
    EXPECT_EQ(session.screenWidth, 540);

    SessionPlayer player(session);
    World world(player.MakeClock());
    HeadlessHost host(540, 960);
    host.Attach(world);
    Input& input = *world.GetSystem<Input>();
    player.Feed(input);
    host.SetFrameLimit(player.FrameCount());
    std::vector<std::string> replayed;
    host.SetAfterFrame(
        [&](World& w)
        {
            replayed.push_back(FrameView(w, input));
            // A mouse moving over the window while the replay runs.
            input.InjectDown(5, {1.f, 1.f});
            input.InjectMove(0, {2.f, 2.f});
            input.ReleaseAll();
        });
    host.Run(world);
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(player.Played(), player.FrameCount());
}
