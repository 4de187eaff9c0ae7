#pragma once
// The ball at the end of a crane's chain. Touching a runner winds the crane up a moment later;
// the knock-down itself is the runner's reaction to the ball's "killer_crane" tag.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Crane;

namespace Platform
{
class Rigidbody;
}

class ChainBall : public Platform::Component
{
public:
    /// Seconds between touching a runner and the crane's wind-up.
    static constexpr float ResetDelay = 0.7f;
    /// How often that delay checks its time, seconds.
    static constexpr float ResetPolling = 0.1f;

    /// Takes the ball's own body.
    void Awake() override;
    void Init(Crane* _Crane);
    void OnCollisionEnter(const Platform::Collision& collision) override;

    Platform::Rigidbody* GetRigidbody() const { return m_rigidbody.Get(); }
    void SetRigidbody(Platform::Rigidbody* _body)
    {
        m_rigidbody = Platform::Handle<Platform::Rigidbody>(_body);
    }

private:
    Platform::Handle<Crane> m_Crane;
    Platform::Handle<Platform::Rigidbody> m_rigidbody;
};
