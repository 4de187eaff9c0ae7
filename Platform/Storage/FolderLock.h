#pragma once
// One game per app files directory: an advisory lock (flock) on a file in it, held for as long as
// this object lives. A second process asking for it hears that the folder is in use.
#include "Platform/Storage/Result.h"

#include <string>
#include <string_view>

namespace Platform
{
class FolderLock
{
public:
    static constexpr std::string_view FileName = "/game.lock";

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// The lock of `directory`, its file made when missing; an error when another process holds
    /// it or the file cannot be made.
    static Result<FolderLock> Take(const std::string& directory);
    /// The lock of `directory` when its file exists (a game has run there); none, and no file
    /// made, when it does not. An error when another process holds it.
    static Result<FolderLock> TakeIfPresent(const std::string& directory);

    bool Held() const { return m_fd >= 0; }

private:
    static Result<FolderLock> Open(const std::string& directory, bool create);
    int m_fd = -1;
};
} // namespace Platform
