/*
 * Runs a World from a recording in place of live time and live pointers. Each clock call takes the
 * next recorded frame, feeds its events into Input, passes on a size change and returns the
 * frame's time. UpdateSdk finds that same frame through m_next, so it has to come after the clock
 * call and before the next one.
 */
#include "Platform/Host/SessionPlayer.h"

#include "Platform/Input/Input.h"
#include "Platform/Sdk/LocalSdk.h"

namespace Platform
{
class SessionPlayer::ReplayClock final : public Clock
{
public:
    explicit ReplayClock(SessionPlayer& player) : m_player(player) {}
    double NextFrame() override { return m_player.NextFrame(); }

private:
    SessionPlayer& m_player;
};

SessionPlayer::SessionPlayer(const Session& session)
    : m_session(session), m_screen{session.screenWidth, session.screenHeight}
{
}

std::unique_ptr<Clock> SessionPlayer::MakeClock()
{
    return std::make_unique<ReplayClock>(*this);
}

void SessionPlayer::Feed(Input& input)
{
    m_input = &input;
    input.SetReplaying(true);
}

double SessionPlayer::NextFrame()
{
    // Past the end the World only winds down: no time passes.
    if (m_next >= m_session.frames.size())
        return 0.0;
    const SessionFrame& frame = m_session.frames[m_next++];
    if (m_input)
    {
        // A recording made at 800x600 and played without a listener at 400x300 turns x 200 into
        // 200 * 400 / 800 = 100.
        const bool scaled =
            !m_onScreen && (m_input->Width() != m_screen.width || m_input->Height() != m_screen.height);
        for (PointerEvent event : frame.events)
        {
            if (scaled)
                event.position =
                    Vector2(event.position.x * float(m_input->Width()) / float(m_screen.width),
                            event.position.y * float(m_input->Height()) / float(m_screen.height));
            m_input->Replay(event);
        }
    }
    if (frame.screen)
    {
        // Changes only after the events are fed, because their positions were measured on the size
        // that held until now.
        m_screen = *frame.screen;
        if (m_onScreen)
            m_onScreen(m_screen.width, m_screen.height);
    }
    m_seconds += frame.frameTime;
    return frame.frameTime;
}

void SessionPlayer::UpdateSdk(Sdk::LocalSdk& sdk, double realDeltaSeconds) const
{
    // m_next is one past the frame just started; at 0 none has started and m_next - 1 would wrap
    // around.
    if (m_next == 0 || m_next > m_session.frames.size())
        sdk.UpdateWith(realDeltaSeconds, {});
    else
        sdk.UpdateWith(realDeltaSeconds, m_session.frames[m_next - 1].outcomes);
}
} // namespace Platform
