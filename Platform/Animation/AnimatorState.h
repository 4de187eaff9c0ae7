#pragma once
// One state of an animator layer: a name, a length, and optionally a clip played over it.
#include "Platform/Animation/AnimationClip.h"

#include <memory>
#include <string>

namespace Platform
{
struct AnimatorState
{
    std::string name;
    /// Seconds. Transition durations and normalized times are fractions of it.
    float length = 0.f;
    /// None: the state drives nothing and the layer lets the layers below show through.
    std::shared_ptr<const AnimationClip> clip;
    /// A looping state wraps its clip; otherwise the clip holds its last pose.
    bool loop = false;
    /// Multiplies the time that passes in this state.
    float speed = 1.f;
};
} // namespace Platform
