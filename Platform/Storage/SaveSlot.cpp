#include "Platform/Storage/SaveSlot.h"

#include "Platform/Core/Log.h"

namespace Platform
{
namespace
{
// What one of the two files held.
struct Found
{
    enum class Kind
    {
        Missing,
        Unreadable, // left as it is
        Garbled,    // read, and refused by the parser
        Whole,
    };
    Kind kind = Kind::Missing;
    std::string why;
};

Found Examine(const std::string& path, size_t maxBytes,
              const std::function<std::string(std::span<const uint8_t>)>& accept)
{
    if (!AtomicFile::Exists(path))
        return {};
    Result<std::vector<uint8_t>> bytes = AtomicFile::Read(path, maxBytes);
    if (!bytes)
        return {Found::Kind::Unreadable, bytes.Error()};
    std::string why = accept(bytes.Value());
    if (!why.empty())
        return {Found::Kind::Garbled, std::move(why)};
    return {Found::Kind::Whole, {}};
}
} // namespace

SaveSlot::SaveSlot(std::string path, std::string owner) : m_path(std::move(path)), m_owner(std::move(owner))
{
}

void SaveSlot::LoadFirstWhole(size_t maxBytes, const Accept& accept)
{
    using Kind = Found::Kind;
    m_foundNothing = false;
    const Found main = Examine(m_path, maxBytes, accept);
    if (main.kind == Kind::Whole)
        return;
    const std::string backupPath = AtomicFile::BackupPathFor(m_path);
    const Found backup = Examine(backupPath, maxBytes, accept);
    if (main.kind == Kind::Missing && backup.kind == Kind::Missing)
    {
        m_foundNothing = true;
        return;
    }

    // One line per file that did not load, saying what became of it.
    const std::string fallback = backup.kind == Kind::Whole ? "; loaded its last good copy " + backupPath
                                                            : "; the game starts as on a first run";
    switch (main.kind)
    {
    case Kind::Whole:
        break;
    case Kind::Missing:
        if (backup.kind == Kind::Whole)
            Log::Warning(m_owner + ": " + m_path + " is missing" + fallback);
        break;
    case Kind::Unreadable:
        // Not known to be garbled: keep it untouched for a later run that can read it.
        m_writable = false;
        Log::Error(m_owner + ": cannot read " + m_path + ": " + main.why +
                   "; playing on without saving it this run" + fallback);
        break;
    case Kind::Garbled:
        if (const Result<std::string> kept = AtomicFile::KeepAside(m_path))
            Log::Error(m_owner + ": cannot read " + m_path + ": " + main.why + "; kept as " + kept.Value() +
                       fallback);
        else
        {
            m_writable = false;
            Log::Error(m_owner + ": cannot read " + m_path + ": " + main.why +
                       "; cannot keep the unreadable file aside: " + kept.Error() +
                       "; playing on without saving it this run" + fallback);
        }
        break;
    }
    // A backup that did not load either: a garbled one is kept aside like the main file, so the
    // next save cannot put it back as the last good copy; an unreadable one is left as it is.
    if (backup.kind == Kind::Garbled)
    {
        const Result<std::string> kept = AtomicFile::KeepAside(backupPath);
        Log::Error(m_owner + ": its last good copy " + backupPath + " is garbled too: " + backup.why +
                   (kept ? "; kept as " + kept.Value() : "; left as it is"));
    }
    else if (backup.kind == Kind::Unreadable)
        Log::Error(m_owner + ": cannot read its last good copy " + backupPath + ": " + backup.why);
}

Result<void> SaveSlot::Save(const Result<std::vector<uint8_t>>& encoded) const
{
    if (!m_writable)
        return Result<void>::Fail(m_path + " is not written this run");
    if (!encoded)
    {
        Log::Error(m_owner + ": cannot encode the record for " + m_path + ": " + encoded.Error());
        return Result<void>::Fail("cannot encode the record: " + encoded.Error());
    }
    const Result<void> written = AtomicFile::WriteKeepingPrevious(m_path, encoded.Value());
    if (!written)
        Log::Error(m_owner + ": cannot save " + m_path + ": " + written.Error());
    return written;
}
} // namespace Platform
