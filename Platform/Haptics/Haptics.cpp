/*
 * Passes each request to whichever backend is current at that moment.
 */
#include "Platform/Haptics/Haptics.h"

#include "Platform/Haptics/HapticsBackend.h"

namespace Platform
{
void Haptics::Play(HapticType type)
{
    HapticsBackend::Current().Play(type);
}
} // namespace Platform
