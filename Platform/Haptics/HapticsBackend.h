#pragma once
// Where haptics go: the device (installed by the window host) or a null backend.
#include "Platform/Haptics/HapticType.h"

#include <memory>

namespace Platform
{
class HapticsBackend
{
public:
    virtual ~HapticsBackend() = default;

    /// Plays one haptic of that kind. A device that cannot render the kind plays nothing rather
    /// than falling back to a plain vibration.
    virtual void Play(HapticType type) = 0;

    /// The installed backend, or a built-in null one when none is installed.
    static HapticsBackend& Current();
    /// Installs a backend (null goes back to the built-in one) and returns the previous one.
    static std::shared_ptr<HapticsBackend> Install(std::shared_ptr<HapticsBackend> backend);
};
} // namespace Platform
