#pragma once
// One saved file and what this run may do with it. A file that was read and is garbled is kept
// aside (renamed beside it) so a new one can be written; a file that could not be read at all
// (a directory at its path, an I/O or permission error, too large) is left as it is and never
// written this run, nor is a garbled one that could not be kept aside: either may still be the
// player's only copy.
#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/Result.h"

#include <cstddef>
#include <cstdint>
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

    /// The record in the file, or none: no file (a first start), a file that could not be read,
    /// or one whose bytes `parse` refuses. Each failure is logged once, here.
    template <class T, class Parse> std::optional<T> Load(size_t maxBytes, Parse&& parse)
    {
        std::optional<std::vector<uint8_t>> bytes = ReadBytes(maxBytes);
        if (!bytes)
            return std::nullopt;
        Result<T> parsed = parse(std::span<const uint8_t>(*bytes));
        if (!parsed)
        {
            KeepGarbledAside(parsed.Error());
            return std::nullopt;
        }
        return std::move(parsed).Value();
    }

    /// Replaces the file with the encoded record; refused (the old file stays) when the record
    /// could not be encoded or the file is not to be written this run. Failures are logged.
    Result<void> Save(const Result<std::vector<uint8_t>>& encoded);

private:
    std::optional<std::vector<uint8_t>> ReadBytes(size_t maxBytes);
    void KeepGarbledAside(const std::string& why);

    std::string m_path;
    std::string m_owner;
    bool m_writable = true;
};
} // namespace Platform
