#pragma once
// Plays a recorded session back into a World: its clock gives the recorded frame times, and
// before each frame the frame's recorded events go into Input (which then takes no live ones);
// after each frame the SDK update hears the frame's recorded outcomes. The run ends with the
// recording: FrameCount() frames.
#include "Platform/Core/Clock.h"
#include "Platform/Host/Session.h"

#include <functional>
#include <memory>

namespace Platform
{
class Input;
namespace Sdk
{
class LocalSdk;
}

class SessionPlayer
{
public:
    /// Keeps a reference: `session` outlives the player.
    explicit SessionPlayer(const Session& session);
    SessionPlayer(const SessionPlayer&) = delete;
    SessionPlayer& operator=(const SessionPlayer&) = delete;

    /// The clock for the World; the player outlives it.
    std::unique_ptr<Clock> MakeClock();
    /// Owns `input`'s fingers from now on: live events are shut out, recorded ones fed.
    void Feed(Input& input);
    /// Told each recorded change of the screen's size before the frame it holds for (a headless
    /// host resizes its backend and Input); without one, events are scaled to Input's size.
    void SetScreenListener(std::function<void(int width, int height)> listener)
    {
        m_onScreen = std::move(listener);
    }
    /// The SDK's update after the frame just run, with that frame's recorded outcomes.
    void UpdateSdk(Sdk::LocalSdk& sdk, double realDeltaSeconds) const;

    long FrameCount() const { return static_cast<long>(m_session.frames.size()); }
    /// Frames started so far.
    long Played() const { return static_cast<long>(m_next); }
    /// Recorded real seconds up to the end of the frame started last.
    double RecordedSeconds() const { return m_seconds; }

private:
    class ReplayClock;

    double NextFrame();

    const Session& m_session;
    Input* m_input = nullptr;
    std::function<void(int, int)> m_onScreen;
    size_t m_next = 0;
    double m_seconds = 0.0;
    SessionFrame::ScreenSize m_screen;
};
} // namespace Platform
