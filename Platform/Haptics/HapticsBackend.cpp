/*
 * Holds the process-wide haptics backend in a function-local static, which Current reads and
 * Install swaps; when the slot is empty, Current answers with a lasting null backend.
 */
#include "Platform/Haptics/HapticsBackend.h"

#include "Platform/Haptics/NullHapticsBackend.h"

namespace Platform
{
namespace
{
std::shared_ptr<HapticsBackend>& InstalledHaptics()
{
    static std::shared_ptr<HapticsBackend> backend;
    return backend;
}
} // namespace

HapticsBackend& HapticsBackend::Current()
{
    static NullHapticsBackend fallback;
    HapticsBackend* backend = InstalledHaptics().get();
    return backend ? *backend : fallback;
}

std::shared_ptr<HapticsBackend> HapticsBackend::Install(std::shared_ptr<HapticsBackend> backend)
{
    // Moving out empties the slot before refilling.
    std::shared_ptr<HapticsBackend> previous = std::move(InstalledHaptics());
    InstalledHaptics() = std::move(backend);
    return previous;
}
} // namespace Platform
