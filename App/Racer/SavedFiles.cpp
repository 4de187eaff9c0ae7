/*
 * Copies the save files of a folder into a session's list and writes such a list back into a
 * folder. Both directions use the same name filter, so the log and the lock are neither recorded
 * nor restored.
 */
#include "App/Racer/SavedFiles.h"

#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/FolderLock.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace SavedFiles
{
namespace
{
// Not saves: the SDK's log, and the folder's lock, which the running game holds.
bool IsSave(const std::string& name)
{
    // The lock's constant is compared with a slash put before the name.
    return name != "sdk-events.jsonl" && "/" + name != Platform::FolderLock::FileName;
}
} // namespace

Platform::Result<std::vector<Platform::Session::File>> Capture(const std::string& directory)
{
    using Files = std::vector<Platform::Session::File>;
    Files files;
    std::error_code error;
    // A folder that cannot be opened gives no entries, and the error is reported after the loop.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
    {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !IsSave(name))
            continue;
        // One unreadable save fails the whole capture, so no partial list is returned.
        auto bytes = Platform::AtomicFile::Read(entry.path().string());
        if (!bytes)
            return Platform::Result<Files>::Fail(bytes.Error());
        files.push_back({name, std::move(bytes).Value()});
    }
    if (error)
        return Platform::Result<Files>::Fail("cannot list " + directory + ": " + error.message());
    // The folder's listing order is the file system's: the recording keeps them by name.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return Platform::Result<Files>::Ok(std::move(files));
}

bool IsEmptyOrMissing(const std::string& directory)
{
    std::error_code error;
    // A missing folder leaves the error clear and counts as usable; a failed lookup does not.
    if (!std::filesystem::exists(directory, error))
        return !error;
    // The directory test comes first because is_empty is also true for a file of zero bytes.
    return std::filesystem::is_directory(directory, error) && std::filesystem::is_empty(directory, error);
}

Platform::Result<void> Restore(const std::vector<Platform::Session::File>& files,
                               const std::string& directory)
{
    for (const Platform::Session::File& file : files)
    {
        if (!IsSave(file.name))
            continue;
        // Stops at the first failure; files already written stay.
        if (auto written = Platform::AtomicFile::Write(directory + "/" + file.name, file.bytes); !written)
            return written;
    }
    return Platform::Result<void>::Ok();
}
} // namespace SavedFiles
