#pragma once
// A bumper track: each target hit turns a section of track over by 180 degrees about the
// track's axis, and the next turns it back the opposite way. Its targets keep their colour.
#include "Assets/scripts/Obstacles/Obstacle.h"

namespace Platform
{
class Transform;
}

class BumperTrack : public Obstacle
{
public:
    void OnTargetHit(const HitInfo& _HitInfo) override;

    /// The hinge of the section; scene data.
    Platform::Handle<Platform::Transform> m_joinRotation;
    /// Seconds a turn takes; scene data.
    float m_duration = 1.f;
};
