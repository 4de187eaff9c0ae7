#include "Assets/scripts/Obstacles/BumperTrack.h"

#include "Platform/Core/Transform.h"
#include "Platform/Tween/Tween.h"

void BumperTrack::OnTargetHit(const HitInfo& /*_HitInfo*/)
{
    const bool wasActive = ObstacleActivated;
    ObstacleActivated = !ObstacleActivated;
    Platform::Transform* hinge = m_joinRotation.Get();
    if (!hinge)
        return;
    const Platform::Vector3 angles = wasActive ? Platform::Vector3(0.f) : Platform::Vector3(0.f, 0.f, 180.f);
    // A turn still running is overridden by this one, which starts from where the section is.
    Platform::Tween::Rotate(*hinge, angles, m_duration, Platform::RotateMode::Beyond360);
}
