/*
 * Moves a session between memory and its file, joining the session codec to the atomic file layer;
 * loading stops at the first step that fails and passes its reason on.
 */
#include "App/Racer/RecordingFile.h"

#include "App/Racer/GameVersion.h"
#include "Platform/Host/SessionFile.h"
#include "Platform/Storage/AtomicFile.h"

namespace RecordingFile
{
namespace
{
// Hours of play in the window fit well within this.
constexpr size_t MaxRecordingBytes = 64u * 1024u * 1024u;
} // namespace

Platform::Result<Platform::Session> Load(const std::string& path)
{
    using Loaded = Platform::Result<Platform::Session>;
    const auto bytes = Platform::AtomicFile::Read(path, MaxRecordingBytes);
    if (!bytes)
        return Loaded::Fail(bytes.Error());
    Loaded session = Platform::SessionFile::Decode(bytes.Value());
    // The decoder is given only bytes, so the path is added to its message here.
    if (!session)
        return Loaded::Fail(path + ": " + session.Error());
    // The versions must be equal: a recording from an older game is refused just like one from a
    // newer.
    if (session.Value().gameVersion != GameVersion)
        return Loaded::Fail(path + ": recorded by racer " + session.Value().gameVersion + "; this is racer " +
                            GameVersion);
    return session;
}

Platform::Result<void> Save(const std::string& path, const Platform::Session& session)
{
    return Platform::AtomicFile::Write(path, Platform::SessionFile::Encode(session));
}
} // namespace RecordingFile
