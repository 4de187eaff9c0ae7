/*
 * Wires a World for frames, then drives it one Step at a time. Attach must come first, because
 * Step and Run assert on the Input it stores. A run ends through Finish, which marks the host done
 * and tells the World to quit if it is not quitting already.
 */
#include "Platform/Host/Host.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/UI/CanvasRenderPass.h"
#include "Platform/UI/EventSystem.h"

namespace Platform
{
void Host::Attach(World& world)
{
    std::unique_ptr<RenderBackend> backend = CreateBackend();
    PLATFORM_ASSERT(backend);
    m_input = world.GetSystem<Input>();
    if (!m_input)
        m_input = &world.AddSystem<Input>();
    // The size is read before the backend is moved into the render system below.
    m_input->SetScreenSize(backend->Width(), backend->Height());
    if (!world.GetSystem<EventSystem>())
        world.AddSystem<EventSystem>();
    world.AddSystem<RenderSystem>(std::move(backend)).AddPass(std::make_unique<CanvasRenderPass>());
}

bool Host::Step(World& world)
{
    PLATFORM_ASSERT(m_input, false);
    if (m_done)
        return false;
    if ((m_frameLimit >= 0 && m_frames >= m_frameLimit) || !BeginFrame(world))
        return Finish(world);
    world.Tick();
    ++m_frames;
    if (m_afterFrame)
        m_afterFrame(world);
    // Testing the limit again here ends a run of 3 frames within the third Step; the earlier test
    // covers a limit of 0.
    if (world.IsQuitting() || !EndFrame(world) || (m_frameLimit >= 0 && m_frames >= m_frameLimit))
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
