/*
 * Holds an exclusive flock on a file in the data folder for as long as one descriptor stays open.
 * Take and TakeIfPresent differ only in whether Open may create the file. The descriptor moves
 * with the object, -1 meaning none, so a single owner closes it.
 */
#include "Platform/Storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform
{
FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    // A self-move would otherwise close the descriptor and keep its stale number.
    if (this != &other)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

Result<FolderLock> FolderLock::Take(const std::string& directory)
{
    return Open(directory, true);
}

Result<FolderLock> FolderLock::TakeIfPresent(const std::string& directory)
{
    return Open(directory, false);
}

Result<FolderLock> FolderLock::Open(const std::string& directory, bool create)
{
    using R = Result<FolderLock>;
    const std::string path = directory + std::string(FileName);
    // Non-blocking and never following a link: whatever sits at the name, opening cannot wait.
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (create ? O_CREAT : 0);
    // Owns the descriptor at once, so the failed returns after a successful open close it.
    FolderLock lock;
    lock.m_fd = ::open(path.c_str(), flags, 0644);
    if (lock.m_fd < 0)
    {
        // A missing file is a success here, with an object whose Held() is false.
        if (!create && errno == ENOENT)
            return R::Ok(FolderLock());
        return R::Fail("cannot open the lock file " + path + ": " + std::strerror(errno));
    }
    if (::flock(lock.m_fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EWOULDBLOCK)
            return R::Fail("another game is running on the data folder " + directory);
        return R::Fail("cannot lock " + path + ": " + std::strerror(errno));
    }
    return R::Ok(std::move(lock));
}
} // namespace Platform
