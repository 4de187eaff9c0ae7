/*
 * Reads a file's bytes, moves garbled files out of the way and writes new ones, with one writable
 * flag carrying the outcome of loading into saving. A failed read, or a garbled file that could
 * not be moved, clears the flag, and nothing here sets it again. Load therefore has to run before
 * Save for the old file to be protected.
 */
#include "Platform/Storage/SaveSlot.h"

#include "Platform/Core/Log.h"

namespace Platform
{
SaveSlot::SaveSlot(std::string path, std::string owner) : m_path(std::move(path)), m_owner(std::move(owner))
{
}

std::optional<std::vector<uint8_t>> SaveSlot::ReadBytes(size_t maxBytes)
{
    if (!AtomicFile::Exists(m_path))
        return std::nullopt;
    Result<std::vector<uint8_t>> bytes = AtomicFile::Read(m_path, maxBytes);
    if (!bytes)
    {
        // Not known to be garbled: keep it untouched for a later run that can read it.
        m_writable = false;
        Log::Error(m_owner + ": cannot read " + m_path + ": " + bytes.Error() +
                   "; playing on without saving it this run");
        return std::nullopt;
    }
    // Moving the result selects the rvalue Value(), so the buffer is moved out rather than copied.
    return std::move(bytes).Value();
}

void SaveSlot::KeepGarbledAside(const std::string& why)
{
    Log::Error(m_owner + ": cannot read " + m_path + ": " + why);
    const Result<std::string> kept = AtomicFile::KeepAside(m_path);
    // After a successful rename the flag stays true, so the next Save can create a fresh file at
    // the path.
    if (kept)
    {
        Log::Warning(m_owner + ": the unreadable file was kept as " + kept.Value());
        return;
    }
    m_writable = false;
    Log::Error(m_owner + ": cannot keep the unreadable file aside: " + kept.Error() +
               "; playing on without saving it this run");
}

Result<void> SaveSlot::Save(const Result<std::vector<uint8_t>>& encoded)
{
    if (!m_writable)
        return Result<void>::Fail(m_path + " is not written this run");
    if (!encoded)
    {
        Log::Error(m_owner + ": cannot encode the record for " + m_path + ": " + encoded.Error());
        return Result<void>::Fail("cannot encode the record: " + encoded.Error());
    }
    const Result<void> written = AtomicFile::Write(m_path, encoded.Value());
    if (!written)
        Log::Error(m_owner + ": cannot save " + m_path + ": " + written.Error());
    return written;
}
} // namespace Platform
