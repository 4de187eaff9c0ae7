/*
 * Tests whole-file replacement through a temporary file and a rename, plus the capped read and the
 * setting aside of unreadable files. A write either replaces the target completely or leaves the
 * old content readable, and a stale temporary affects neither reading nor the next write. Each
 * test looks at the real directory afterwards, since what is left on disk matters as much as the
 * returned result.
 */
#include "Platform/Storage/AtomicFile.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(AtomicFile::Write(path, std::string("a much longer first content")));
    // The second content is shorter, so writing over the old bytes in place would leave a tail of
    // the first one and fail the comparison.
    ASSERT_TRUE(AtomicFile::Write(path, std::string("short")));

    auto read = AtomicFile::Read(path);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), Bytes("short"));
    // Comparing the full listing catches a leftover temporary under whatever name it has.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, EmptyContentIsAFileOfZeroBytes)
{
    TempDir dir;
    const std::string path = dir.File("empty");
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
    // The error has to name the temporary file, which shows that the write stopped there and not
    // at the target.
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

    // Read goes to the final path only, so the torn temporary beside it is ignored.
    EXPECT_EQ(AtomicFile::Read(path).Value(), Bytes("complete"));
    ASSERT_TRUE(AtomicFile::Write(path, std::string("next")));
    EXPECT_EQ(AtomicFile::Read(path).Value(), Bytes("next"));
    // The successful write took over the stale temporary's name and renamed it away, so nothing
    // remains there.
    EXPECT_FALSE(AtomicFile::Exists(AtomicFile::TemporaryPathFor(path)));
}

TEST(AtomicFile, WriteIntoAMissingDirectoryFails)
{
    TempDir dir;
    EXPECT_FALSE(AtomicFile::Write(dir.File("no/such/dir/file"), std::string("x")));
    // An empty path is an ordinary failure result too, not an exception or a crash.
    EXPECT_FALSE(AtomicFile::Write("", std::string("x")));
}

TEST(AtomicFile, ReadRefusesMissingFilesDirectoriesAndFilesOverTheCap)
{
    TempDir dir;
    const std::string path = dir.File("big");
    TempDir::WriteText(path, std::string(40000, 'x'));

    // The cap is inclusive: 40000 bytes pass a limit of 40000 and fail one of 39999.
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
    auto first = AtomicFile::KeepAside(path);
    ASSERT_TRUE(first) << first.Error();
    // The suffix counts up from 1 and takes the first free number, so the second kept file becomes
    // ".unreadable-2".
    EXPECT_EQ(first.Value(), path + ".unreadable-1");

    TempDir::WriteText(path, "second bad");
    auto second = AtomicFile::KeepAside(path);
    ASSERT_TRUE(second) << second.Error();
    EXPECT_EQ(second.Value(), path + ".unreadable-2");

    // The file is moved, not copied: the original name is free for a new save.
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
