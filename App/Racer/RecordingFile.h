#pragma once
// A recorded session's file as the racer reads and writes it: the session's bytes, refused when
// they are not a whole recording of this game version.
#include "Platform/Host/Session.h"
#include "Platform/Storage/Result.h"

#include <string>

namespace RecordingFile
{
/// The session in `path`; a one-line reason when it cannot be read, is not a recording, is
/// truncated or garbled, or was made by another version of the game.
Platform::Result<Platform::Session> Load(const std::string& path);
/// Replaces `path` with the session, whole.
Platform::Result<void> Save(const std::string& path, const Platform::Session& session);
} // namespace RecordingFile
