#pragma once
// One saved file and what this run may do with it. Each save keeps the previous generation
// beside it ("<name>.bak"); a main file that is garbled, unreadable or missing while its backup
// is whole loads the backup. A file that was read and is garbled is kept aside (renamed beside
// it) so a new one can be written; a file that could not be read at all (a directory or a pipe at
// its path, an I/O or permission error, too large) is left as it is and never written this run,
// nor is a garbled one that could not be kept aside: either may still be the player's only copy.
#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform
{
class SaveSlot
{
public:
    SaveSlot() = default;
    /// `owner` prefixes the log lines ("PlayDataSP").
    SaveSlot(std::string path, std::string owner);

    const std::string& Path() const { return m_path; }
    /// False once this run has decided not to touch the file.
    bool Writable() const { return m_writable; }
    /// True after a Load that found neither the file nor its backup: a first start.
    bool FoundNothing() const { return m_foundNothing; }

    /// The record in the file, else in its backup, or none: neither there (a first start), or
    /// neither read or parsed by `parse` (returning Result<T>). Logged once, here: one line for
    /// each file that did not load.
    template <class T, class Parse> std::optional<T> Load(size_t maxBytes, Parse&& parse)
    {
        std::optional<T> record;
        LoadFirstWhole(maxBytes,
                       [&](std::span<const uint8_t> bytes) -> std::string
                       {
                           Result<T> parsed = parse(bytes);
                           if (!parsed)
                               return parsed.Error();
                           record = std::move(parsed).Value();
                           return {};
                       });
        return record;
    }

    /// Replaces the file with the encoded record, the replaced one becoming the backup; refused
    /// (the old file stays) when the record could not be encoded or the file is not to be written
    /// this run. Failures are logged.
    Result<void> Save(const Result<std::vector<uint8_t>>& encoded) const;

private:
    /// Why the bytes do not parse, or empty when they did (and the record was taken).
    using Accept = std::function<std::string(std::span<const uint8_t>)>;
    void LoadFirstWhole(size_t maxBytes, const Accept& accept);

    std::string m_path;
    std::string m_owner;
    bool m_writable = true;
    bool m_foundNothing = false;
};
} // namespace Platform
