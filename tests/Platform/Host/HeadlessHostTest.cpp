/*
 * Runs a World through a host without a window: the host attaches input, the UI event system and
 * optionally drawing, then advances a frame per Step until a frame limit or the World's own quit
 * ends the run. Touches injected into Input are carried to the buttons by the following Step, and
 * drawn output is read back from the host's null backend. Attach has to come before stepping,
 * since it supplies the systems the frames use.
 */
#include "Platform/Host/HeadlessHost.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Recorder.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Platform;

namespace
{
// Shared setup: a host attached to a World on a virtual clock, plus a recorder that logs callbacks
// under the name W. Members are destroyed in reverse order, so the host goes first, then the
// World, then the journal.
struct HostWorld
{
    Testing::Journal journal; // outlives the World, whose destruction the recorder notes
    World world{std::make_unique<VirtualClock>(1.0 / 60.0)};
    HeadlessHost host{360, 640};

    HostWorld()
    {
        host.Attach(world);
        GameObject::Create("Watcher").AddComponent<Testing::Recorder>(journal, "W");
        // Drops the lines logged while the watcher was created, so later counts start from an
        // empty journal.
        journal.Take();
    }
    // Compares whole lines, so the recorder's other callbacks do not count, and leaves the journal
    // as it was.
    long Quits() const
    {
        long n = 0;
        for (const std::string& line : journal.lines)
            n += line == "W.Quit" ? 1 : 0;
        return n;
    }
};
} // namespace

TEST(HeadlessHost, AttachAddsTheFrameSystemsAtItsScreenSize)
{
    HostWorld w;
    Input* input = w.world.GetSystem<Input>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Width(), 360);
    EXPECT_EQ(input->Height(), 640);
    EXPECT_NE(w.world.GetSystem<EventSystem>(), nullptr);
    RenderSystem* render = w.world.GetSystem<RenderSystem>();
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(&render->Backend(), w.host.Backend());
}

TEST(HeadlessHost, AttachKeepsTheInputTheWorldAlreadyHas)
{
    // The World has its own Input before Attach. The same object must still be found afterwards,
    // or references already taken to it would miss the host's touches.
    World world;
    Input& own = world.AddSystem<Input>();
    HeadlessHost host;
    host.Attach(world);
    EXPECT_EQ(world.GetSystem<Input>(), &own);
    EXPECT_EQ(own.Width(), 540);
    EXPECT_EQ(own.Height(), 960);
}

TEST(HeadlessHost, TheRunEndsAtTheFrameLimitAndTellsTheWorldToQuitOnce)
{
    const struct
    {
        long limit;
        long frames;
    } cases[] = {{0, 0}, {1, 1}, {5, 5}};
    for (const auto& c : cases)
    {
        HostWorld w;
        w.host.SetFrameLimit(c.limit);
        long seen = 0;
        w.host.SetAfterFrame(
            [&](World& world)
            {
                // Counted before comparing because the World's frame count already includes the
                // frame just run: the first call sees 1.
                ++seen;
                EXPECT_EQ(world.GetTime().frameCount, seen);
            });
        std::vector<bool> steps;
        // Goes two steps beyond the limit: with 5 the answers are four true, then three false, and
        // with 0 not even one frame runs.
        for (int i = 0; i < c.limit + 2; ++i)
            steps.push_back(w.host.Step(w.world));
        // True for every frame but the last; false from the last on, without more frames.
        for (long i = 0; i < static_cast<long>(steps.size()); ++i)
            EXPECT_EQ(steps[static_cast<size_t>(i)], i + 1 < c.frames)
                << "limit " << c.limit << " step " << i;
        EXPECT_EQ(seen, c.frames) << "limit " << c.limit;
        EXPECT_EQ(w.host.Frames(), c.frames) << "limit " << c.limit;
        EXPECT_EQ(w.world.GetTime().frameCount, c.frames) << "limit " << c.limit;
        EXPECT_TRUE(w.host.Done());
        EXPECT_TRUE(w.world.IsQuitting());
        // The extra steps past the end must not send the quit again.
        EXPECT_EQ(w.Quits(), 1) << "limit " << c.limit;
    }
}

TEST(HeadlessHost, RunStopsWhenTheWorldQuitsDuringAFrame)
{
    HostWorld w;
    w.host.SetAfterFrame(
        [](World& world)
        {
            // Quits from the third frame's callback with no limit set, so it is the World's state
            // that has to end Run.
            if (world.GetTime().frameCount == 3)
                world.ApplicationQuit();
        });
    EXPECT_EQ(w.host.Run(w.world), 0);
    EXPECT_EQ(w.host.Frames(), 3);
    EXPECT_EQ(w.Quits(), 1) << "the World already quitting is not told again";
}

TEST(HeadlessHost, InjectedTouchesReachTheUiAndTheCanvasesAreDrawn)
{
    HostWorld w;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& b = GameObject::Create("Button", &canvas.GetTransform());
    b.AddComponent<RectTransform>().SetSizeDelta(Vector2(200.f, 100.f)); // centred on the screen
    b.AddComponent<Image>();
    Button& button = b.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add(Delegate<>::Entry(&w, [&clicks] { ++clicks; }));

    Input& input = *w.world.GetSystem<Input>();
    // Press and release go to separate frames at the same point, the screen's centre, where the
    // button lies; together they make one click.
    input.InjectDown(0, Vector2(180.f, 320.f));
    ASSERT_TRUE(w.host.Step(w.world));
    input.InjectUp(0, Vector2(180.f, 320.f));
    ASSERT_TRUE(w.host.Step(w.world));
    EXPECT_EQ(clicks, 1);

    // The scene draws nothing without a camera: what is drawn is the canvas's one batch, the
    // button's quad.
    const NullRenderBackend& backend = *w.host.Backend();
    ASSERT_EQ(backend.Items().size(), 1u);
    EXPECT_EQ(backend.Items()[0].shader, ShaderKind::Sprite);
    const RenderCounts& counts = w.world.GetSystem<RenderSystem>()->LastCounts();
    EXPECT_EQ(counts.draws, 1u);
    EXPECT_EQ(counts.triangles, 2u);

    // The frame-time graph comes on top once toggled, and goes again.
    w.host.ToggleFrameTimeOverlay();
    // The toggle shows only in the next drawn frame, so a step is needed before the items are
    // read.
    ASSERT_TRUE(w.host.Step(w.world));
    EXPECT_EQ(backend.Items().size(), 2u);
    w.host.ToggleFrameTimeOverlay();
    ASSERT_TRUE(w.host.Step(w.world));
    EXPECT_EQ(backend.Items().size(), 1u);
}

TEST(HeadlessHost, WithoutDrawingThereIsNoRenderSystemButTouchesStillReachTheUi)
{
    World world{std::make_unique<VirtualClock>(1.0 / 60.0)};
    HeadlessHost host{360, 640, HeadlessHost::Drawing::None};
    host.Attach(world);
    EXPECT_EQ(world.GetSystem<RenderSystem>(), nullptr);
    EXPECT_EQ(host.Backend(), nullptr);
    ASSERT_NE(world.GetSystem<Input>(), nullptr);
    EXPECT_EQ(world.GetSystem<Input>()->Width(), 360);
    EXPECT_EQ(world.GetSystem<Input>()->Height(), 640);

    // A button placed by a layout group is hit where the layout puts it, not where it was made.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& row = GameObject::Create("Row", &canvas.GetTransform());
    row.AddComponent<RectTransform>().SetSizeDelta(Vector2(600.f, 200.f));
    row.AddComponent<HorizontalLayoutGroup>();
    GameObject& spacer = GameObject::Create("Spacer", &row.GetTransform());
    // Fills the row's left half, 300 of 600, and so pushes the button to canvas x 540..840, screen
    // 180..280.
    spacer.AddComponent<RectTransform>().SetSizeDelta(Vector2(300.f, 200.f));
    GameObject& b = GameObject::Create("Button", &row.GetTransform());
    b.AddComponent<RectTransform>().SetSizeDelta(Vector2(300.f, 200.f));
    b.AddComponent<Image>();
    int clicks = 0;
    b.AddComponent<Button>().onClick.Add(Delegate<>::Entry(&world, [&clicks] { ++clicks; }));

    // The row spans canvas x 240..840 of 1080 (screen 80..280 of 360): the button is its right half,
    // away from where it stood before the layout (130..230).
    Input& input = *world.GetSystem<Input>();
    // An x of 260 lies inside the button's laid out 180..280 but outside its former 130..230, so
    // the click shows that layout is applied before touches are matched, even with no drawing.
    const Vector2 right(260.f, 320.f);
    input.InjectDown(0, right);
    ASSERT_TRUE(host.Step(world));
    input.InjectUp(0, right);
    ASSERT_TRUE(host.Step(world));
    EXPECT_EQ(clicks, 1);

    std::vector<double> work;
    // Set only now, so it hears just the three steps below, once each, although nothing is drawn.
    // The times are checked only for not being negative, as such a frame may take next to no time.
    host.SetFrameShown([&](World&, double seconds) { work.push_back(seconds); });
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(host.Step(world));
    ASSERT_EQ(work.size(), 3u);
    for (double seconds : work)
        EXPECT_GE(seconds, 0.0);
}
