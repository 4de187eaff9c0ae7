/*
 * Places all targets at one shared point on the line between the borders. The clock advances only
 * while the door is active, so a slide resumes where it stopped.
 */
#include "Assets/scripts/Obstacles/SlidingDualDoor.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"

#include <cmath>

float SlidingDualDoor::SlideFraction(float _time)
{
    // Folds time into a 2 s cycle: 0.25 gives 0.25, 1.5 gives 0.5 on the way back, and 2 gives 0
    // again.
    const float t = std::fmod(std::fabs(_time), 2.f * SweepSeconds);
    return (t <= SweepSeconds ? t : 2.f * SweepSeconds - t) / SweepSeconds;
}

void SlidingDualDoor::Update()
{
    if (!ObstacleActivated)
        return;
    const Platform::Transform* left = m_borderLeft.Get();
    const Platform::Transform* right = m_borderRight.Get();
    if (!left || !right)
        return;
    m_currentTime += Platform::Time::DeltaTime();
    const float f = SlideFraction(m_currentTime);
    // Read every frame, so the path follows borders that move.
    const Platform::Vector3 from = left->Position(), to = right->Position();
    const Platform::Vector3 at = from + (to - from) * f;
    for (const Platform::Handle<Cible>& handle : m_Targets)
        if (Cible* target = handle.Get())
            target->GetTransform().SetPosition(at);
}
