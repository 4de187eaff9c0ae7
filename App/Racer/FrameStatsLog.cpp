#include "App/Racer/FrameStatsLog.h"

#include "Platform/Core/World.h"
#include "Platform/Render/RenderSystem.h"

FrameStatsLog::~FrameStatsLog()
{
    if (m_file)
        std::fclose(m_file);
}

bool FrameStatsLog::Open(const std::string& path)
{
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

void FrameStatsLog::Write(Platform::World& world, const std::string& state, double workSeconds)
{
    if (!m_file)
        return;
    Platform::RenderCounts counts;
    float scale = 1.f;
    if (const Platform::RenderSystem* render = world.GetSystem<Platform::RenderSystem>())
    {
        counts = render->LastCounts();
        scale = render->SceneScale();
    }
    // State names are the game's own identifiers: nothing in them needs escaping.
    std::fprintf(m_file,
                 "{\"frame\":%ld,\"state\":\"%s\",\"work_ms\":%.3f,\"draws\":%zu,\"triangles\":%zu,"
                 "\"uiRebuilds\":%zu,\"sceneScale\":%.2f}\n",
                 static_cast<long>(world.GetTime().frameCount), state.c_str(), workSeconds * 1000.0,
                 counts.draws, counts.triangles, counts.uiRebuilds, static_cast<double>(scale));
}
