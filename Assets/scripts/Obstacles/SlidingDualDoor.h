#pragma once
// A dual door whose targets slide from one border to the other and back while it is closed for
// the player; open for the player, they stay where they are.
#include "Assets/scripts/Obstacles/DualDoor.h"

namespace Platform
{
class Transform;
}

class SlidingDualDoor : public DualDoor
{
public:
    /// One sweep from border to border takes this long.
    static constexpr float SweepSeconds = 1.f;

    Platform::Handle<Platform::Transform> m_borderLeft;  // scene data
    Platform::Handle<Platform::Transform> m_borderRight; // scene data

    void Update() override;

    /// Where the targets stand after `_time` seconds of sliding: 0 at the left border, 1 at the
    /// right, rising over one sweep and falling over the next.
    static float SlideFraction(float _time);

private:
    float m_currentTime = 0.f;
};
