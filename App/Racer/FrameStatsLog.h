#pragma once
// The per-frame cost log of `--frame-stats FILE`: one JSON line per shown frame with the game's
// state, the frame's work in milliseconds (from the start of the host's step to the picture shown,
// without the wait for the frame rate), what the render system sent and the scene's render scale.
#include <cstdio>
#include <string>

namespace Platform
{
class World;
}

class FrameStatsLog
{
public:
    FrameStatsLog() = default;
    ~FrameStatsLog();
    FrameStatsLog(const FrameStatsLog&) = delete;
    FrameStatsLog& operator=(const FrameStatsLog&) = delete;

    /// Creates (or empties) the file; false when it cannot be written.
    bool Open(const std::string& path);
    /// `{"frame":N,"state":"GameMode","work_ms":x,"draws":n,"triangles":n,"uiRebuilds":n,
    /// "sceneScale":x}`
    void Write(Platform::World& world, const std::string& state, double workSeconds);

private:
    std::FILE* m_file = nullptr;
};
