#pragma once
// Whole-file reads and writes for saved data. A write goes to a temporary file beside the
// target that is flushed and renamed over it, so a crash leaves the old file or the new one,
// never a torn one.
#include "Platform/Storage/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::AtomicFile
{
/// Files read through Read() are refused above this size unless the caller gives its own cap.
inline constexpr size_t DefaultMaxBytes = 4u * 1024u * 1024u;

/// The temporary file this process writes `path` through ("<path>.tmp-<process id>"; a
/// leftover one is simply replaced).
std::string TemporaryPathFor(const std::string& path);
/// True for a name TemporaryPathFor gives (of any process), which a killed write may leave.
bool IsTemporaryName(std::string_view fileName);
/// Removes the temporary files a killed write left in `directory`; only while no other process
/// writes there (under its FolderLock).
void RemoveLeftoverTemporaries(const std::string& directory);
/// Where WriteKeepingPrevious keeps the previous generation of `path`: "<path>.bak".
std::string BackupPathFor(const std::string& path);

/// Replaces the whole file at `path` with `bytes`; on failure the previous file is untouched.
Result<void> Write(const std::string& path, std::span<const uint8_t> bytes);
Result<void> Write(const std::string& path, const std::string& text);
/// Like Write, and the file it replaces becomes BackupPathFor(path), moved there by a rename
/// just before the new one is renamed in: one whole copy is on the disk at every moment.
Result<void> WriteKeepingPrevious(const std::string& path, std::span<const uint8_t> bytes);

/// The whole file, or an error when it is missing, not a regular file (a pipe, a device, a
/// socket: never waited on), unreadable or larger than `maxBytes`.
Result<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes = DefaultMaxBytes);

/// Reads the file and parses its bytes with `parse` (returning Result<T>); a parse error names the file.
template <class T, class Parse> Result<T> ReadWith(const std::string& path, size_t maxBytes, Parse&& parse)
{
    auto bytes = Read(path, maxBytes);
    if (!bytes)
        return Result<T>::Fail(bytes.Error());
    auto parsed = parse(std::span<const uint8_t>(bytes.Value()));
    if (!parsed)
        return Result<T>::Fail(path + ": " + parsed.Error());
    return parsed;
}

/// True when something exists at `path` (a missing file is a first start, not an error).
bool Exists(const std::string& path);

/// Renames an unreadable file to "<path>.unreadable-<n>" with the first n that is free, so an
/// earlier kept file is never overwritten; returns the new path.
Result<std::string> KeepAside(const std::string& path);
} // namespace Platform::AtomicFile
