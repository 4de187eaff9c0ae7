#include "Platform/Storage/AtomicFile.h"

#include "Platform/Storage/DataFolderSync.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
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
    return path + ".tmp";
}

Result<void> Write(const std::string& path, std::span<const uint8_t> bytes)
{
    if (path.empty())
        return Result<void>::Fail("cannot write a file with an empty path");
    const std::string temp = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return Result<void>::Fail("cannot create " + temp + ": " + ErrnoText(errno));

    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = ok ? 0 : errno;
    if (ok && std::fflush(file) != 0)
    {
        ok = false;
        error = errno;
    }
#ifdef RACER_HAS_POSIX_FILES
    if (ok && ::fsync(::fileno(file)) != 0)
    {
        ok = false;
        error = errno;
    }
#endif
    if (std::fclose(file) != 0 && ok)
    {
        ok = false;
        error = errno;
    }
    if (!ok)
    {
        std::remove(temp.c_str());
        return Result<void>::Fail("cannot write " + temp + ": " + ErrnoText(error));
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        error = errno;
        std::remove(temp.c_str());
        return Result<void>::Fail("cannot replace " + path + ": " + ErrnoText(error));
    }
    DataFolderSync::AfterRename(path);
    return Result<void>::Ok();
}

Result<void> Write(const std::string& path, const std::string& text)
{
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes)
{
    using R = Result<std::vector<uint8_t>>;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return R::Fail(path + " is a directory");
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
}

bool Exists(const std::string& path)
{
    std::error_code ec;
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
