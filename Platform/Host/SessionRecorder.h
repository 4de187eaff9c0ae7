#pragma once
// Records a session where things enter the engine: the World's clock (each frame time starts a
// frame), the Input queue (every pointer event, from a window, a finger script or a test alike)
// and the local SDK's outcomes. The recorder must outlive the World and the SDK it watches.
#include "Platform/Core/Clock.h"
#include "Platform/Host/Session.h"

#include <memory>

namespace Platform
{
class Input;
namespace Sdk
{
class LocalSdk;
}

class SessionRecorder
{
public:
    /// `start` holds what the run starts from (version, seed, flags, files); its frames are added.
    explicit SessionRecorder(Session start);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// The clock for the World: `inner`'s frame times, each one starting a recorded frame.
    std::unique_ptr<Clock> Wrap(std::unique_ptr<Clock> inner);
    /// Hears what `input` queues from now on; its screen size is the session's first.
    void Watch(Input& input);
    void Watch(Sdk::LocalSdk& sdk);

    /// The session so far (events queued after the last frame belong to no frame yet).
    const Session& Recorded() const { return m_session; }

private:
    class FrameClock;

    void OnFrame(double frameTime);
    void OnEvent(const PointerEvent& event);

    Session m_session;
    Input* m_input = nullptr;
    SessionFrame::ScreenSize m_screen;
    std::vector<PointerEvent> m_pending;
};
} // namespace Platform
