/*
 * Exercises how a save slot treats the file at its path, from the first Load to later Saves. Load
 * passes at most a given number of bytes to a parse function, and its outcome settles whether the
 * slot may write. A file that cannot be read blocks writing, a file that reads but does not parse
 * is first renamed aside, and a missing file leaves the slot writable. Save receives an already
 * encoded result, so an encoding error reaches it without touching the disk. The tests compare
 * directory listings as well as contents, to catch stray temporary or renamed files.
 */
#include "Platform/Storage/SaveSlot.h"

#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using Platform::Result;
using Platform::SaveSlot;

namespace
{
// The limit passed to every Load here. The oversized case writes \"ok:\" plus 64 characters, 67
// bytes, so its text would parse and only its size is wrong.
constexpr size_t MaxBytes = 64;

// A record that is the file's text when it starts with "ok:".
Result<std::string> ParseOk(std::span<const uint8_t> bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (text.rfind("ok:", 0) != 0)
        return Result<std::string>::Fail("not an ok record");
    return Result<std::string>::Ok(text);
}

// Wraps the bytes as a successful encoding, since Save takes a Result and not plain bytes.
Result<std::vector<uint8_t>> Encoded(const std::string& text)
{
    return Result<std::vector<uint8_t>>::Ok(std::vector<uint8_t>(text.begin(), text.end()));
}

// Fills every name KeepAside could rename the file to.
void FillKeptNames(const std::string& path)
{
    // The loop has to reach the last number the slot tries. If one name stayed free, the rename
    // would succeed and the test would no longer cover its case.
    for (int n = 1; n <= 1000; ++n)
        TempDir::WriteText(path + ".unreadable-" + std::to_string(n), "");
}
} // namespace

TEST(SaveSlot, AFileThatCannotBeReadIsLeftAsItIsForTheWholeRun)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"a directory at the path", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a file over the size limit",
         [](const std::string& p) { TempDir::WriteText(p, "ok:" + std::string(MaxBytes, 'x')); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("save.dat");
        c.make(path);
        // Taken before the slot exists, so anything Load or Save adds or renames shows up in the
        // later comparison.
        const auto before = dir.Names();
        // Empty stands for the directory case below. The oversized file is never empty, so the two
        // cannot be confused.
        const std::string bytes = std::filesystem::is_regular_file(path) ? TempDir::ReadText(path) : "";
        SaveSlot slot(path, "Test");
        // The capture has to be in place before Load, which is where the message is logged.
        Platform::Log::Capture log;
        EXPECT_FALSE(slot.Load<std::string>(MaxBytes, &ParseOk));
        EXPECT_FALSE(slot.Writable());
        EXPECT_FALSE(slot.Save(Encoded("ok:new")));
        // A second attempt shows that the refusal lasts and that repeated saves add no further log
        // lines.
        EXPECT_FALSE(slot.Save(Encoded("ok:newer")));
        EXPECT_EQ(log.Count("cannot read"), 1u);
        EXPECT_EQ(log.Lines().size(), 1u) << "said once, at load";
        EXPECT_EQ(dir.Names(), before) << "nothing kept aside, no temporary file";
        if (!bytes.empty())
            EXPECT_EQ(TempDir::ReadText(path), bytes);
        else
            EXPECT_TRUE(std::filesystem::is_directory(path));
    }
}

TEST(SaveSlot, AGarbledFileIsKeptAsideAndANewOneWritten)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    TempDir::WriteText(path, "torn");
    SaveSlot slot(path, "Test");
    Platform::Log::Capture log;
    EXPECT_FALSE(slot.Load<std::string>(MaxBytes, &ParseOk));
    EXPECT_TRUE(slot.Writable());
    EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), "torn");
    ASSERT_TRUE(slot.Save(Encoded("ok:fresh")));
    EXPECT_EQ(TempDir::ReadText(path), "ok:fresh");
    // A new slot on the same path has to get the text from disk, not from anything the first slot
    // remembers.
    EXPECT_EQ(*SaveSlot(path, "Test").Load<std::string>(MaxBytes, &ParseOk), "ok:fresh");
}

TEST(SaveSlot, AGarbledFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    TempDir::WriteText(path, "torn");
    // All the names must be taken before Load runs, because Load is what tries to move the file
    // aside.
    FillKeptNames(path);
    SaveSlot slot(path, "Test");
    Platform::Log::Capture log;
    EXPECT_FALSE(slot.Load<std::string>(MaxBytes, &ParseOk));
    EXPECT_TRUE(log.Contains("cannot keep the unreadable file aside"));
    EXPECT_FALSE(slot.Writable());
    EXPECT_FALSE(slot.Save(Encoded("ok:new")));
    EXPECT_EQ(TempDir::ReadText(path), "torn");
}

TEST(SaveSlot, MissingOrReadableFilesLoadAndSave)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    SaveSlot slot(path, "Test");
    EXPECT_FALSE(slot.Load<std::string>(MaxBytes, &ParseOk));
    // No file means there is nothing to lose, so the empty load result does not block saving.
    EXPECT_TRUE(slot.Writable());
    ASSERT_TRUE(slot.Save(Encoded("ok:1")));
    EXPECT_EQ(*SaveSlot(path, "Test").Load<std::string>(MaxBytes, &ParseOk), "ok:1");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
}

TEST(SaveSlot, ARecordThatCannotBeEncodedLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    TempDir::WriteText(path, "ok:old");
    SaveSlot slot(path, "Test");
    ASSERT_TRUE(slot.Load<std::string>(MaxBytes, &ParseOk));
    Platform::Log::Capture log;
    // The failure takes the place of the encoded bytes. Save has to pass its text on and leave
    // before it creates or replaces a file.
    const Result<void> saved = slot.Save(Result<std::vector<uint8_t>>::Fail("too many objects"));
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error().find("too many objects"), std::string::npos) << saved.Error();
    EXPECT_EQ(TempDir::ReadText(path), "ok:old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(slot.Writable()) << "a later save that encodes may still write";
}
