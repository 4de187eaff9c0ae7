// Frames per second of the showcase scene with about 500 objects, drawn with the GLES3 backend
// into a 540 x 960 window (software GL under Xvfb). Skipped without a display.
#include "Assets/Content/GameContent.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/World.h"
#include "Platform/Host/WindowHost.h"
#include "Platform/Render/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace Platform;

// Checks for a display, a GL context and the scene in that order, ending the run with an error at
// the first one missing, then tops the world up with crates and times host.Step alone. All the
// setup comes before the timing loop, so none of it counts towards the frame rate.
static void BM_ShowcaseFrame(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display: run under xvfb-run -s \"-screen 0 540x960x24\"");
        return;
    }
    WindowHostSettings settings;
    // With vsync on, the display's refresh rate would cap the result.
    settings.vsync = false;
    WindowHost host(settings);
    if (!host.Open())
    {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    GameContent::Register();
    const SceneRecipe* showcase = Scenes::Find("showcase");
    if (!showcase)
    {
        state.SkipWithError("no showcase scene");
        return;
    }
    World world;
    host.Attach(world);
    (*showcase)(world);
    // Crates along both tracks up to about 500 objects in all.
    auto box = Mesh::Box(Vector3(0.4f));
    auto material = Material::Create(ShaderKind::Lit, Color{0.6f, 0.45f, 0.3f, 1.f}, "Crate");
    // Counted after the recipe has run: a scene of 60 objects gets 440 crates, and one of 500 or
    // more gets none.
    const int crates = 500 - static_cast<int>(world.ObjectCount());
    for (int i = 0; i < crates; ++i)
    {
        GameObject& o = GameObject::Create("Crate");
        // Rows of nine: crate 10 has column 1 and row 1, so it stands at x = -2.65, z = 3.8.
        const float x = -3.2f + static_cast<float>(i % 9) * 0.55f, z = 3.f + static_cast<float>(i / 9) * 0.8f;
        o.GetTransform().SetPosition(Vector3(x, 0.2f, z));
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetMesh(box);
        r.SetSharedMaterial(material);
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    for (auto _ : state)
        host.Step(world);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time makes fps count waiting and work on other threads too.
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
