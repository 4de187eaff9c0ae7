/*
 * Flushes the folder holding a renamed file, so that its new directory entry reaches the disk too.
 */
#include "Platform/Storage/DataFolderSync.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Platform::DataFolderSync
{
void AfterRename(const std::string& path)
{
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare name has an empty parent path.
    if (dir.empty())
        dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace Platform::DataFolderSync
