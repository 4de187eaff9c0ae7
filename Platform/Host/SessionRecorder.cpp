/*
 * Gathers pointer events in m_pending until the wrapped clock is asked for a frame time, then
 * closes them into a new SessionFrame with that time and any change of size. Outcomes come later
 * and join the newest frame in the list. The clock and both listeners point back to this recorder.
 */
#include "Platform/Host/SessionRecorder.h"

#include "Platform/Input/Input.h"
#include "Platform/Input/MoveMerge.h"
#include "Platform/Sdk/LocalSdk.h"

#include <utility>

namespace Platform
{
class SessionRecorder::FrameClock final : public Clock
{
public:
    FrameClock(std::unique_ptr<Clock> inner, SessionRecorder& recorder)
        : m_inner(std::move(inner)), m_recorder(recorder)
    {
    }

    double NextFrame() override
    {
        // Whatever is queued while the inner clock runs still joins this frame, since OnFrame
        // takes m_pending afterwards.
        const double frameTime = m_inner->NextFrame();
        m_recorder.OnFrame(frameTime);
        return frameTime;
    }

private:
    std::unique_ptr<Clock> m_inner;
    SessionRecorder& m_recorder;
};

SessionRecorder::SessionRecorder(Session start) : m_session(std::move(start)) {}

std::unique_ptr<Clock> SessionRecorder::Wrap(std::unique_ptr<Clock> inner)
{
    return std::make_unique<FrameClock>(std::move(inner), *this);
}

void SessionRecorder::Watch(Input& input)
{
    m_input = &input;
    m_screen = {input.Width(), input.Height()};
    m_session.screenWidth = m_screen.width;
    m_session.screenHeight = m_screen.height;
    input.SetEventListener([this](const PointerEvent& event) { OnEvent(event); });
}

void SessionRecorder::Watch(Sdk::LocalSdk& sdk)
{
    sdk.SetOutcomeListener(
        [this](Sdk::SdkOutcome outcome)
        {
            // An outcome heard before the first frame has no frame to join and is dropped.
            if (!m_session.frames.empty())
                m_session.frames.back().outcomes.push_back(outcome);
        });
}

void SessionRecorder::OnFrame(double frameTime)
{
    SessionFrame frame;
    frame.frameTime = frameTime;
    if (m_input)
    {
        const SessionFrame::ScreenSize now{m_input->Width(), m_input->Height()};
        // Set only on a change, so a frame without a screen keeps the size of the one before; the
        // first size is in the session itself.
        if (now != m_screen)
            frame.screen = m_screen = now;
    }
    frame.events = std::move(m_pending);
    // A moved-from vector has no guaranteed content, so it is emptied before it collects for the
    // next frame.
    m_pending.clear();
    m_session.frames.push_back(std::move(frame));
}

void SessionRecorder::OnEvent(const PointerEvent& event)
{
    // The queue keeps only the last of a run of moves of one finger; so does the recording.
    if (!MergeMove(m_pending, event))
        m_pending.push_back(event);
}
} // namespace Platform
