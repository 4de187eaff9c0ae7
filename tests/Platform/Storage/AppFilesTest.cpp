/*
 * Checks how the folder for a program's own files is chosen, created and joined with file names.
 * The folder is process-wide state behind static calls, so the tests clear the override when they
 * end. A non-empty override decides the folder; with an empty one it follows from the
 * application's names. A name that is not a plain file name gives an empty path and a log line.
 */
#include "Platform/Storage/AppFiles.h"

#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Platform;

namespace
{
// Clears the override even when a failed ASSERT leaves the test early. Declare it after the
// TempDir: locals are destroyed in reverse order, so the override goes before the folder it names.
struct RestoreAppFiles
{
    ~RestoreAppFiles() { AppFiles::SetDirectory(""); }
};
} // namespace

TEST(AppFiles, AnOverrideIsCreatedWhenMissingAndJoinedWithFileNames)
{
    TempDir dir;
    RestoreAppFiles restore;
    const std::string target = dir.File("nested/data");
    AppFiles::SetDirectory(target + "/");

    EXPECT_EQ(AppFiles::Directory(), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(AppFiles::PathOf("/elo.dat"), target + "/elo.dat");
    EXPECT_EQ(AppFiles::PathOf("settings.json"), target + "/settings.json");
}

TEST(AppFiles, TheDefaultIsThePreferencePathOfTheNamedApplication)
{
    TempDir dir;
    RestoreAppFiles restore;
    // SDL puts the preference path under XDG_DATA_HOME on this platform.
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may change or free the text that getenv points to.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    AppFiles::SetDirectory("");
    AppFiles::SetApplication("Maker", "Game");

    const std::string path = AppFiles::Directory();
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(path, dir.Path() + "/Maker/Game");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(AppFiles, NamesThatCouldLeaveTheDirectoryAreRefused)
{
    TempDir dir;
    RestoreAppFiles restore;
    AppFiles::SetDirectory(dir.Path());
    // One leading slash is allowed, so "/elo.dat" passes while "//elo.dat" does not. Two dots are
    // refused even inside a name such as "x..y".
    const std::string_view bad[] = {"",    "/",     "..",        "/..", "/../elo.dat",
                                    "a/b", "/a\\b", "//elo.dat", ".",   "x..y"};
    for (std::string_view name : bad)
    {
        Log::Capture log;
        EXPECT_FALSE(AppFiles::IsPlainFileName(name)) << name;
        EXPECT_EQ(AppFiles::PathOf(name), "") << name;
        EXPECT_TRUE(log.Contains("refusing")) << name;
    }
    const std::string_view good[] = {"/elo.dat", "kezc9de32XC2.dat", "/analytics.jsonl", "/.hidden"};
    for (std::string_view name : good)
        EXPECT_TRUE(AppFiles::IsPlainFileName(name)) << name;
}

TEST(AppFiles, UsingAFolderMakesItOrSaysWhyNot)
{
    TempDir dir;
    RestoreAppFiles restore;
    TempDir::WriteText(dir.File("file"), "x");
    // The link's relative target is its own name, so following it can never reach a folder.
    std::filesystem::create_symlink("loop", dir.File("loop"));
    const std::string good = dir.File("made/here");
    ASSERT_TRUE(AppFiles::UseDirectory(good));
    EXPECT_TRUE(std::filesystem::is_directory(good));
    EXPECT_EQ(AppFiles::PathOf("elo.dat"), good + "/elo.dat");
    // 300 bytes is over the 255 that common file systems allow for one name, so creating it fails.
    const std::string tooLong = dir.File(std::string(300, 'n'));
    for (const std::string& bad : {dir.File("file"), dir.File("file/below"), tooLong, tooLong + "/below",
                                   dir.File("loop"), dir.File("loop/below")})
    {
        const Result<void> used = AppFiles::UseDirectory(bad);
        ASSERT_FALSE(used) << bad;
        EXPECT_NE(used.Error().find(bad), std::string::npos) << used.Error();
        EXPECT_EQ(AppFiles::PathOf("elo.dat"), good + "/elo.dat") << "the folder in use stays";
    }
}
