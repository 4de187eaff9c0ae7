/*
 * Resolves the folder that holds the app's files and turns plain file names into paths inside it.
 * An override folder wins; otherwise SDL derives one from the organisation and application names,
 * so one or the other must be set before a path is requested. The folder is resolved again on each
 * request, so a new override affects only paths built afterwards.
 */
#include "Platform/Storage/AppFiles.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"

#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>
#else
#include <SDL.h>
#endif

#include <filesystem>
#include <system_error>

namespace Platform
{
namespace
{
// Empty means that no override is set and Directory asks SDL instead.
std::string& Override()
{
    static std::string path;
    return path;
}

struct Application
{
    std::string organisation;
    std::string name;
};

Application& Named()
{
    static Application application;
    return application;
}

std::string WithoutTrailingSeparator(std::string path)
{
    // Stopping at one character keeps the root "/" intact, while "/data//" becomes "/data".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

std::string PreferencePath()
{
    const Application& application = Named();
    PLATFORM_ASSERT(!application.name.empty(), std::string("."));
    char* raw = SDL_GetPrefPath(application.organisation.c_str(), application.name.c_str());
    if (!raw)
    {
        Log::Error(std::string("no app files directory from SDL: ") + SDL_GetError() +
                   "; using the current directory");
        return ".";
    }
    std::string path = raw;
    // SDL allocated the string, so it is copied first and then released with SDL's own
    // deallocator.
    SDL_free(raw);
    return WithoutTrailingSeparator(path);
}
} // namespace

std::string AppFiles::Directory()
{
    std::string dir = Override().empty() ? PreferencePath() : Override();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
    {
        // A failure is only logged; the path is still returned, so callers must handle their own
        // file errors.
        std::filesystem::create_directories(dir, ec);
        if (ec)
            Log::Error("cannot create the app files directory " + dir + ": " + ec.message());
    }
    return dir;
}

void AppFiles::SetApplication(std::string organisation, std::string application)
{
    PLATFORM_ASSERT(!organisation.empty() && !application.empty());
    Named() = {std::move(organisation), std::move(application)};
}

void AppFiles::SetDirectory(std::string path)
{
    Override() = WithoutTrailingSeparator(std::move(path));
}

Result<void> AppFiles::UseDirectory(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec))
    {
        // A name too long, a symlink loop: every call here reports through an error code.
        std::filesystem::create_directories(path, ec);
        // A separate code keeps the creation error in ec for the message below.
        std::error_code checked;
        if (ec || !std::filesystem::is_directory(path, checked))
            return Result<void>::Fail("cannot use the data directory " + path + ": " +
                                      (ec        ? ec.message()
                                       : checked ? checked.message()
                                                 : "not a directory"));
    }
    // Reached only once the directory exists, so a failure leaves the previous override in place.
    SetDirectory(path);
    return Result<void>::Ok();
}

bool AppFiles::IsPlainFileName(std::string_view fileName)
{
    // One leading slash is tolerated: "/save.json" passes, but "//save.json" still contains a
    // slash and is refused.
    if (!fileName.empty() && fileName.front() == '/')
        fileName.remove_prefix(1);
    // Two dots are refused anywhere, so "a..b" fails too.
    if (fileName.empty() || fileName == "." || fileName.find("..") != std::string_view::npos)
        return false;
    for (char c : fileName)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

std::string AppFiles::PathOf(std::string_view fileName)
{
    if (!IsPlainFileName(fileName))
    {
        Log::Error("refusing the app file name \"" + std::string(fileName) + "\"");
        return {};
    }
    if (fileName.front() == '/')
        fileName.remove_prefix(1);
    return Directory() + "/" + std::string(fileName);
}
} // namespace Platform
