#include "Platform/Storage/AtomicFile.h"

#include "Platform/Storage/DataFolderSync.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define RACER_HAS_POSIX_FILES 1
#endif

namespace Platform::AtomicFile
{
namespace
{
std::string ErrnoText(int code)
{
    return std::strerror(code);
}

} // namespace

std::string TemporaryPathFor(const std::string& path)
{
#ifdef RACER_HAS_POSIX_FILES
    // Two processes writing the same file never share a temporary one.
    return path + ".tmp-" + std::to_string(::getpid());
#else
    return path + ".tmp";
#endif
}

void RemoveLeftoverTemporaries(const std::string& directory)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (IsTemporaryName(it->path().filename().string()) && it->is_regular_file(ec))
            std::filesystem::remove(it->path(), ec);
}

std::string BackupPathFor(const std::string& path)
{
    return path + ".bak";
}

bool IsTemporaryName(std::string_view name)
{
    const size_t mark = name.rfind(".tmp");
    if (mark == std::string_view::npos || mark == 0)
        return false;
    std::string_view rest = name.substr(mark + 4);
    if (rest.empty())
        return true;
    if (rest.front() != '-' || rest.size() == 1)
        return false;
    rest.remove_prefix(1);
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace
{
// The bytes in a new temporary file beside `path`, flushed to the disk; its path, or why not.
Result<std::string> WriteTemporary(const std::string& path, std::span<const uint8_t> bytes)
{
    using R = Result<std::string>;
    if (path.empty())
        return R::Fail("cannot write a file with an empty path");
    const std::string temp = TemporaryPathFor(path);
#ifdef RACER_HAS_POSIX_FILES
    // A leftover of this process id is replaced; whatever sits at the name (a pipe, a link) is
    // never opened, only a file made here is written.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return R::Fail("cannot create " + temp + ": " + ErrnoText(errno));
    size_t done = 0;
    int error = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
#else
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return R::Fail("cannot create " + temp + ": " + ErrnoText(errno));
    int error = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = errno;
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
#endif
    if (error != 0)
    {
        std::remove(temp.c_str());
        return R::Fail("cannot write " + temp + ": " + ErrnoText(error));
    }
    return R::Ok(temp);
}

Result<void> RenameInto(const std::string& temp, const std::string& path)
{
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        std::remove(temp.c_str());
        return Result<void>::Fail("cannot replace " + path + ": " + ErrnoText(error));
    }
    DataFolderSync::AfterRename(path);
    return Result<void>::Ok();
}
} // namespace

Result<void> Write(const std::string& path, std::span<const uint8_t> bytes)
{
    const Result<std::string> temp = WriteTemporary(path, bytes);
    if (!temp)
        return Result<void>::Fail(temp.Error());
    return RenameInto(temp.Value(), path);
}

Result<void> Write(const std::string& path, const std::string& text)
{
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<void> WriteKeepingPrevious(const std::string& path, std::span<const uint8_t> bytes)
{
    const Result<std::string> temp = WriteTemporary(path, bytes);
    if (!temp)
        return Result<void>::Fail(temp.Error());
    // The old file becomes the backup by a rename, so the old or the new one is whole at every
    // moment. No old file (a first save, or one kept aside) leaves the backup as it was; a backup
    // name that cannot be taken (a folder there) costs only the backup.
    (void)std::rename(path.c_str(), BackupPathFor(path).c_str());
    return RenameInto(temp.Value(), path);
}

Result<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes)
{
    using R = Result<std::vector<uint8_t>>;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return R::Fail(path + " is a directory");
#ifdef RACER_HAS_POSIX_FILES
    // Opened without waiting (a pipe at the path would block a plain open) and read only when it
    // is a regular file; asked first too, as a socket cannot even be opened.
    struct stat named
    {
    };
    if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
        return R::Fail(path + " is not a regular file");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return R::Fail("cannot open " + path + ": " + ErrnoText(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        const int error = errno;
        ::close(fd);
        return R::Fail(S_ISREG(info.st_mode) ? "cannot read " + path + ": " + ErrnoText(error)
                                             : path + " is not a regular file");
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
    {
        ::close(fd);
        return R::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;)
    {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            const int error = errno;
            ::close(fd);
            return R::Fail("cannot read " + path + ": " + ErrnoText(error));
        }
        if (n == 0)
            break;
        if (static_cast<size_t>(n) > maxBytes - bytes.size())
        {
            ::close(fd);
            return R::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return R::Ok(std::move(bytes));
#else
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return R::Fail("cannot open " + path + ": " + ErrnoText(errno));
    std::vector<uint8_t> bytes;
    uint8_t chunk[16384];
    for (;;)
    {
        size_t n = std::fread(chunk, 1, sizeof chunk, file);
        if (n > maxBytes - bytes.size())
        {
            std::fclose(file);
            return R::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (n < sizeof chunk)
            break;
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed)
        return R::Fail("cannot read " + path + ": " + ErrnoText(error));
    return R::Ok(std::move(bytes));
#endif
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // The link itself is examined, so a dangling symbolic link counts as existing and KeepAside
    // will not take its name.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

Result<std::string> KeepAside(const std::string& path)
{
    using R = Result<std::string>;
    if (!Exists(path))
        return R::Fail("cannot keep aside " + path + ": it does not exist");
    // Bounded so a directory full of kept files cannot turn this into a long loop.
    for (int n = 1; n <= 1000; ++n)
    {
        std::string candidate = path + ".unreadable-" + std::to_string(n);
        if (Exists(candidate))
            continue;
        std::error_code ec;
        std::filesystem::rename(path, candidate, ec);
        if (ec)
            return R::Fail("cannot rename " + path + " to " + candidate + ": " + ec.message());
        DataFolderSync::AfterRename(candidate);
        return R::Ok(std::move(candidate));
    }
    return R::Fail("cannot keep aside " + path + ": too many kept files beside it");
}
} // namespace Platform::AtomicFile
