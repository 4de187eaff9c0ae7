/*
 * Wires a World to this host's backend and then runs it frame by frame. Attach must come first: it
 * stores the Input pointer that Step and Run assert on. Step times the work from BeginFrame
 * through EndFrame, and that one figure feeds the overlay, the automatic scene scale and the
 * frame-shown callback. Run merely repeats Step, and each way a run ends passes through Finish.
 */
#include "Platform/Host/Host.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/World.h"
#include "Platform/Host/FrameTimeOverlay.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/CanvasRenderPass.h"
#include "Platform/UI/EventSystem.h"

#include <chrono>

namespace Platform
{
void Host::Attach(World& world)
{
    std::unique_ptr<RenderBackend> backend = CreateBackend();
    m_input = world.GetSystem<Input>();
    if (!m_input)
        m_input = &world.AddSystem<Input>();
    const int width = backend ? backend->Width() : ScreenWidth();
    const int height = backend ? backend->Height() : ScreenHeight();
    m_input->SetScreenSize(width, height);
    Screen::SetSize(width, height);
    if (!world.GetSystem<EventSystem>())
        world.AddSystem<EventSystem>();
    if (!backend)
        return;
    auto overlay = std::make_unique<FrameTimeOverlay>();
    // The raw pointer must be taken before the move below hands the overlay to the render system.
    m_overlay = overlay.get();
    m_render = &world.AddSystem<RenderSystem>(std::move(backend));
    m_render->AddPass(std::make_unique<CanvasRenderPass>()).AddPass(std::move(overlay));
    // Reapplies a scale chosen before Attach, when there was no render system to receive it.
    SetSceneScale(m_sceneScale);
}

void Host::SetSceneScale(float scale)
{
    m_sceneScale = scale;
    m_dynamicResolution = scale > 0.f ? nullptr : std::make_unique<DynamicResolution>();
    if (m_render)
        m_render->SetSceneScale(m_dynamicResolution ? m_dynamicResolution->Scale() : scale);
}

void Host::ToggleFrameTimeOverlay()
{
    if (m_overlay)
        m_overlay->SetVisible(!m_overlay->Visible());
}

bool Host::Step(World& world)
{
    PLATFORM_ASSERT(m_input, false);
    if (m_done)
        return false;
    const auto started = std::chrono::steady_clock::now();
    // The limit is checked before the frame too, so a limit of 0 ends the run without ticking the
    // World.
    if ((m_frameLimit >= 0 && m_frames >= m_frameLimit) || !BeginFrame(world))
        return Finish(world);
    world.Tick();
    ++m_frames;
    if (m_afterFrame)
        m_afterFrame(world);
    // A World that quit during its tick skips EndFrame, and its last frame is not recorded.
    if (world.IsQuitting() || !EndFrame(world))
        return Finish(world);
    const double work = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (m_overlay)
        m_overlay->Record(work);
    if (m_render && m_dynamicResolution)
        m_render->SetSceneScale(m_dynamicResolution->Next(work));
    if (m_frameShown)
        m_frameShown(world, work);
    if (m_frameLimit >= 0 && m_frames >= m_frameLimit)
        return Finish(world);
    return true;
}

int Host::Run(World& world)
{
    PLATFORM_ASSERT(m_input, 1);
    while (Step(world))
        BetweenFrames(world);
    return m_exitCode;
}

bool Host::Finish(World& world)
{
    m_done = true;
    if (!world.IsQuitting())
        world.ApplicationQuit();
    return false;
}
} // namespace Platform
