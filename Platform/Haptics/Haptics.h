#pragma once
// The haptics facility as game code calls it.
#include "Platform/Haptics/HapticType.h"

namespace Platform
{
class Haptics
{
public:
    /// Plays one haptic of that kind on the current backend.
    static void Play(HapticType type);
};
} // namespace Platform
