#pragma once
// The app files directory: where saved files live (SDL's preference path of the application the
// executable names, unless overridden, e.g. by --data-dir or by tests).
#include "Platform/Storage/Result.h"

#include <string>
#include <string_view>

namespace Platform
{
class AppFiles
{
public:
    /// The directory without a trailing separator, created when missing. Falls back to the
    /// current directory (with a logged error) when no directory can be had.
    static std::string Directory();

    /// Names the preference path: the organisation and the application (not empty), set by the
    /// executable before the first Directory() that has no override.
    static void SetApplication(std::string organisation, std::string application);

    /// Uses `path` instead of the preference path from now on; an empty path restores it.
    static void SetDirectory(std::string path);

    /// Creates `path` when missing and uses it from now on; when it is not, and cannot be made,
    /// a directory, says why and keeps the directory in use.
    static Result<void> UseDirectory(const std::string& path);

    /// Directory() joined with a file name written in code, like "/elo.dat" (the leading
    /// separator is optional). A name that is empty, contains ".." or another separator is
    /// refused: an error is logged and an empty string returned.
    static std::string PathOf(std::string_view fileName);

    /// True for a name PathOf accepts.
    static bool IsPlainFileName(std::string_view fileName);
};
} // namespace Platform
