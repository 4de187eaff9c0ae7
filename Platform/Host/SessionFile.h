#pragma once
// The bytes of a recorded session: "RACERREC", the format version (16 bits), the payload's length
// and its CRC-32 (32 bits each, little-endian), then the payload. The payload holds the start of
// the run and one short run of operations per frame, so a frame with nothing but the same frame
// time as the one before costs nothing more than a count. Pointer positions are stored as
// fractions of the screen, each chosen so that it gives back the very pixel position on the same
// screen (or the pixels themselves in the rare case no fraction does).
#include "Platform/Host/Session.h"
#include "Platform/Storage/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::SessionFile
{
inline constexpr uint16_t FormatVersion = 1;

std::vector<uint8_t> Encode(const Session& session);
/// Checks everything before giving a session: the kind of file, the format, the length, the
/// checksum and every count and value inside; the reason otherwise.
Result<Session> Decode(std::span<const uint8_t> bytes);
} // namespace Platform::SessionFile
