#pragma once
// The rest pose of one chain link, in its parent's space.
#include "Platform/Core/Math.h"

struct ChainLinkData
{
    Platform::Vector3 Position{0.f};
    Platform::Quaternion Rotation{1.f, 0.f, 0.f, 0.f};
};
