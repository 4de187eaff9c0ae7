/*
 * Checks a frame-time graph drawn over the scene: work times are recorded in seconds, kept as
 * milliseconds in a history of fixed length, and turned by Draw into one mesh of bars for the
 * render backend. The tests read that mesh and its pass back from a backend that keeps what it was
 * sent. The graph has to be made visible before Draw sends anything, and the screen size is set
 * first because the bars are placed from the screen's top edge.
 */
#include "Platform/Host/FrameTimeOverlay.h"

#include "Platform/Core/World.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace
{
// The top edge of the bar quad whose left edge is at `x` (the tallest y of its vertices).
float BarTop(const Mesh& mesh, float x)
{
    // Stays -1 when no quad starts at x, which no expected height here can match.
    float top = -1.f;
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
        if (mesh.vertices[i].position.x == x)
            top = std::max(top, mesh.vertices[i + 2].position.y);
    return top;
}
} // namespace

TEST(FrameTimeOverlay, HiddenItSendsNothingShownOneGraph)
{
    World world;
    Screen::SetSize(540, 960);
    NullRenderBackend backend;
    FrameTimeOverlay overlay;
    // A frame is recorded first, so the empty result comes from being hidden and not from having
    // nothing to show.
    overlay.Record(0.010);
    backend.BeginFrame(Color{});
    EXPECT_EQ(overlay.Draw(world, backend), 0u);
    EXPECT_TRUE(backend.Items().empty());
    EXPECT_TRUE(backend.Passes().empty());

    overlay.SetVisible(true);
    EXPECT_EQ(overlay.Draw(world, backend), 1u);
    ASSERT_EQ(backend.Items().size(), 1u);
    EXPECT_EQ(backend.Items()[0].shader, ShaderKind::Sprite);
    ASSERT_EQ(backend.Passes().size(), 1u);
    EXPECT_FALSE(backend.Passes()[0].depthTest);
}

TEST(FrameTimeOverlay, BarsStandForTheWorkAndTurnRedPastTheBudget)
{
    World world;
    Screen::SetSize(540, 960);
    NullRenderBackend backend;
    FrameTimeOverlay overlay;
    overlay.SetVisible(true);
    const struct
    {
        double seconds;
        bool over;
    } frames[] = {{0.004, false}, {0.016, false}, {0.020, true}, {0.050, true}};
    for (const auto& f : frames)
        overlay.Record(f.seconds);
    backend.BeginFrame(Color{});
    overlay.Draw(world, backend);
    const Mesh& mesh = *backend.Items()[0].mesh;
    // The graph is two budgets tall and ends at the screen's top, so the 50 ms bar is cut at 960
    // while the 20 ms one still fits.
    const float bottom = 960.f - 2.f * FrameTimeOverlay::BudgetMs * FrameTimeOverlay::PixelsPerMs;
    // The newest frame stands at the right end: four records take the last four slots.
    const size_t first = FrameTimeOverlay::Frames - std::size(frames);
    for (size_t i = 0; i < std::size(frames); ++i)
    {
        const float x = FrameTimeOverlay::BarWidth * static_cast<float>(first + i);
        const float expected = std::min(
            bottom + static_cast<float>(frames[i].seconds * 1000.0) * FrameTimeOverlay::PixelsPerMs, 960.f);
        EXPECT_NEAR(BarTop(mesh, x), expected, 0.01f) << "frame " << i;
        // The bar's colour: red past 16.7 ms, green within it.
        for (size_t v = 0; v + 3 < mesh.vertices.size(); v += 4)
        {
            if (mesh.vertices[v].position.x == x)
            {
                EXPECT_EQ(mesh.vertices[v].color.x > 0.5f, frames[i].over) << "frame " << i;
            }
        }
    }
}

TEST(FrameTimeOverlay, KeepsTheLatestFrames)
{
    FrameTimeOverlay overlay;
    // Times run from 0 to Frames + 4 ms; the five oldest, 0 to 4, must drop out, leaving 5 in
    // front.
    for (size_t i = 0; i < FrameTimeOverlay::Frames + 5; ++i)
        overlay.Record(static_cast<double>(i) / 1000.0);
    ASSERT_EQ(overlay.History().size(), FrameTimeOverlay::Frames);
    EXPECT_FLOAT_EQ(overlay.History().front(), 5.f);
    EXPECT_FLOAT_EQ(overlay.History().back(), static_cast<float>(FrameTimeOverlay::Frames + 4));
}
