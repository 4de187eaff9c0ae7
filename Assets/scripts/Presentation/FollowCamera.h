#pragma once
// Keeps the distant scenery (sky, far hills, skyline) at the same distance ahead of the main camera
// after the camera has moved each frame, so it reads as far away all along a level. Only the
// ground plan follows: the height stays, so the horizon stays on the water.
#include "Platform/Core/Component.h"

class FollowCamera : public Platform::Component
{
public:
    void LateUpdate() override;
};
