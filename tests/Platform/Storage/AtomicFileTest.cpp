/*
 * Checks file writes that go to a temporary file beside the target and are then renamed over it,
 * so that a reader finds the old content or the new, never a mixture. The tests stage what an
 * interruption or an odd file system entry leaves at the target or at the temporary name, then
 * look at the bytes and the folder listing. Around that core they cover size-capped reads,
 * numbered names for bad files, a one-generation backup and the clearing of leftover temporaries.
 */
#include "Platform/Storage/AtomicFile.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Platform;

namespace
{
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}
} // namespace

TEST(AtomicFile, WriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    // The first content is longer on purpose: overwriting in place without truncating would leave
    // its tail behind "short".
    ASSERT_TRUE(AtomicFile::Write(path, std::string("a much longer first content")));
    ASSERT_TRUE(AtomicFile::Write(path, std::string("short")));

    auto read = AtomicFile::Read(path);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), Bytes("short"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, EmptyContentIsAFileOfZeroBytes)
{
    TempDir dir;
    const std::string path = dir.File("empty");
    // An empty span is valid input, not an error, and reading it back succeeds with no bytes.
    ASSERT_TRUE(AtomicFile::Write(path, std::span<const uint8_t>()));
    auto read = AtomicFile::Read(path);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.Value().empty());
}

TEST(AtomicFile, AFailedWriteLeavesThePreviousFileIntact)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    ASSERT_TRUE(AtomicFile::Write(path, std::string("good")));
    // Something in the way of the temporary file makes the write fail before the rename.
    std::filesystem::create_directory(AtomicFile::TemporaryPathFor(path));

    auto written = AtomicFile::Write(path, std::string("new"));
    EXPECT_FALSE(written);
    // The message names the temporary file, the step that failed, and not just the target.
    EXPECT_NE(written.Error().find(".tmp"), std::string::npos) << written.Error();
    EXPECT_EQ(TempDir::ReadText(path), "good");
}

TEST(AtomicFile, ALeftoverTornTemporaryNeitherReplacesTheFileNorBlocksTheNextWrite)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    ASSERT_TRUE(AtomicFile::Write(path, std::string("complete")));
    // A crash between creating the temporary and renaming it leaves this behind.
    TempDir::WriteText(AtomicFile::TemporaryPathFor(path), "torn hal");

    EXPECT_EQ(AtomicFile::Read(path).Value(), Bytes("complete"));
    // The leftover has the very name this write needs, so it must be replaced. The rename then
    // uses that name up, which is why no temporary exists afterwards.
    ASSERT_TRUE(AtomicFile::Write(path, std::string("next")));
    EXPECT_EQ(AtomicFile::Read(path).Value(), Bytes("next"));
    EXPECT_FALSE(AtomicFile::Exists(AtomicFile::TemporaryPathFor(path)));
}

TEST(AtomicFile, WriteIntoAMissingDirectoryFails)
{
    TempDir dir;
    // Parent folders are not created on the way; the caller has to make them first.
    EXPECT_FALSE(AtomicFile::Write(dir.File("no/such/dir/file"), std::string("x")));
    EXPECT_FALSE(AtomicFile::Write("", std::string("x")));
}

TEST(AtomicFile, ReadRefusesMissingFilesDirectoriesAndFilesOverTheCap)
{
    TempDir dir;
    const std::string path = dir.File("big");
    TempDir::WriteText(path, std::string(40000, 'x'));

    // The cap is inclusive: 40000 bytes pass a cap of 40000 and fail one of 39999. A file over the
    // cap is an error, not a shortened read.
    EXPECT_TRUE(AtomicFile::Read(path, 40000));
    auto over = AtomicFile::Read(path, 39999);
    ASSERT_FALSE(over);
    EXPECT_NE(over.Error().find("larger than 39999"), std::string::npos) << over.Error();

    EXPECT_FALSE(AtomicFile::Read(dir.File("missing")));
    EXPECT_FALSE(AtomicFile::Read(dir.Path()));
    EXPECT_FALSE(AtomicFile::Exists(dir.File("missing")));
    EXPECT_TRUE(AtomicFile::Exists(path));
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierKeptFile)
{
    TempDir dir;
    const std::string path = dir.File("elo.dat");
    TempDir::WriteText(path, "first bad");
    // The file is renamed, not copied: the original path is free afterwards and the result carries
    // the new name. The number is the lowest one not yet taken, from 1 up.
    auto first = AtomicFile::KeepAside(path);
    ASSERT_TRUE(first) << first.Error();
    EXPECT_EQ(first.Value(), path + ".unreadable-1");

    TempDir::WriteText(path, "second bad");
    auto second = AtomicFile::KeepAside(path);
    ASSERT_TRUE(second) << second.Error();
    EXPECT_EQ(second.Value(), path + ".unreadable-2");

    EXPECT_FALSE(AtomicFile::Exists(path));
    EXPECT_EQ(TempDir::ReadText(first.Value()), "first bad");
    EXPECT_EQ(TempDir::ReadText(second.Value()), "second bad");

    // A gap left by a removed kept file is reused; later ones stay untouched.
    std::filesystem::remove(first.Value());
    TempDir::WriteText(path, "third bad");
    EXPECT_EQ(AtomicFile::KeepAside(path).Value(), path + ".unreadable-1");
    EXPECT_EQ(TempDir::ReadText(second.Value()), "second bad");

    EXPECT_FALSE(AtomicFile::KeepAside(dir.File("missing")));
}

// A pipe, a socket or a device at a save path: opened without waiting and refused, never read.
TEST(AtomicFile, ReadRefusesWhatIsNotARegularFileWithoutWaitingOnIt)
{
    TempDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketPath = dir.File("socket");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. Strictly less leaves room for the ending zero, which the
    // zeroed struct already holds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder; nothing needs to listen or connect
    // for the read to meet it.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The two devices fail in different ways if read: /dev/zero never ends, and /dev/null would
    // pass for an empty file.
    for (const std::string& path : {pipe, socketPath, std::string("/dev/zero"), std::string("/dev/null")})
    {
        const auto read = AtomicFile::Read(path);
        ASSERT_FALSE(read) << path;
        EXPECT_NE(read.Error().find("not a regular file"), std::string::npos) << read.Error();
    }
    ::close(listening);
}

TEST(AtomicFile, TemporaryFilesAreThisProcesssOwnAndItsLeftoversAreFoundByName)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    // With the process id in the name, two running processes that save the same path do not write
    // into one another's temporary.
    EXPECT_EQ(AtomicFile::TemporaryPathFor(path), path + ".tmp-" + std::to_string(::getpid()));
    // A pipe at the temporary name is replaced, not opened (a plain open would wait for a reader).
    ASSERT_EQ(::mkfifo(AtomicFile::TemporaryPathFor(path).c_str(), 0600), 0);
    ASSERT_TRUE(AtomicFile::Write(path, std::string("whole")));
    EXPECT_EQ(TempDir::ReadText(path), "whole");

    struct Case
    {
        const char* name;
        bool temporary;
    };
    // A temporary name has something before ".tmp" and then either ends there or goes on with "-"
    // and digits alone. So "elo.dat.tmp-4242" matches, while "elo.dat.tmp-" has no digits,
    // "elo.dat.tmp-12a" has a letter after them and ".tmp-3" has nothing in front.
    const Case cases[] = {{"elo.dat.tmp-4242", true}, {"elo.dat.tmp", true},   {"meta.bytes.tmp-1", true},
                          {"elo.dat", false},         {"elo.dat.tmpx", false}, {"elo.dat.tmp-", false},
                          {"elo.dat.tmp-12a", false}, {".tmp-3", false},       {"elo.dat.bak", false},
                          {"settings.json", false},   {"a.tmp-1.bak", false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(AtomicFile::IsTemporaryName(c.name), c.temporary) << c.name;
        TempDir::WriteText(dir.File(c.name), "x");
    }
    // The name alone decides: files with other process ids, such as 4242, go as well, so this must
    // not run while another process is saving in the folder.
    AtomicFile::RemoveLeftoverTemporaries(dir.Path());
    for (const Case& c : cases)
        EXPECT_EQ(AtomicFile::Exists(dir.File(c.name)), !c.temporary) << c.name;
}

TEST(AtomicFile, WritingKeepingThePreviousMovesTheOldFileToItsBackup)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    const std::string backup = AtomicFile::BackupPathFor(path);
    EXPECT_EQ(backup, path + ".bak");
    ASSERT_TRUE(AtomicFile::WriteKeepingPrevious(path, Bytes("one")));
    EXPECT_FALSE(AtomicFile::Exists(backup)) << "a first save has no previous generation";
    ASSERT_TRUE(AtomicFile::WriteKeepingPrevious(path, Bytes("two")));
    EXPECT_EQ(TempDir::ReadText(path), "two");
    EXPECT_EQ(TempDir::ReadText(backup), "one");
    // No main file (kept aside, or a kill between the renames): the backup stays as it was.
    std::filesystem::remove(path);
    // Only an existing main file moves to the backup. With "two" removed, writing "three" has
    // nothing to move, and "one" stays as the copy to fall back on.
    ASSERT_TRUE(AtomicFile::WriteKeepingPrevious(path, Bytes("three")));
    EXPECT_EQ(TempDir::ReadText(path), "three");
    EXPECT_EQ(TempDir::ReadText(backup), "one");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"save.dat", "save.dat.bak"}));
}
