/*
 * Checks a save file's life over a run: Load reads and parses it, and what Load met decides
 * whether later Saves may write. A file that was read but does not parse is renamed aside, which
 * frees the path; one that cannot be read, or cannot be moved aside, blocks saving so that its
 * content survives. When the main file gives no record, the ".bak" copy is tried. The tests make
 * the files first, then load, then save, and compare the result, the log lines and the folder's
 * names.
 */
#include "Platform/Storage/SaveSlot.h"

#include "Platform/Core/Log.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

using Platform::Result;
using Platform::SaveSlot;

namespace
{
// Small, so that a short string can pass it: "ok:" and 64 more characters make 67 bytes.
constexpr size_t MaxBytes = 64;

// A record that is the file's text when it starts with "ok:".
Result<std::string> ParseOk(std::span<const uint8_t> bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; "not ok:" fails it.
    if (text.rfind("ok:", 0) != 0)
        return Result<std::string>::Fail("not an ok record");
    return Result<std::string>::Ok(text);
}

// Save takes the outcome of encoding rather than plain bytes, so a failed encoding can be handed
// straight to it. This wraps the successful case.
Result<std::vector<uint8_t>> Encoded(const std::string& text)
{
    return Result<std::vector<uint8_t>>::Ok(std::vector<uint8_t>(text.begin(), text.end()));
}

// Fills every name KeepAside could rename the file to.
void FillKeptNames(const std::string& path)
{
    // An empty file is enough, since it is the name that has to be taken.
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
        const auto before = dir.Names();
        // Empty text marks the directory case, which has no bytes to compare; the checks at the
        // end of the loop branch on it.
        const std::string bytes = std::filesystem::is_regular_file(path) ? TempDir::ReadText(path) : "";
        SaveSlot slot(path, "Test");
        // Capturing starts before Load and lasts through both Saves, so the single line counted
        // below also shows that refused saves add none of their own.
        Platform::Log::Capture log;
        // Load hands back an empty optional instead of an error; the reason is in the log and in
        // Writable.
        EXPECT_FALSE(slot.Load<std::string>(MaxBytes, &ParseOk));
        EXPECT_FALSE(slot.Writable());
        EXPECT_FALSE(slot.Save(Encoded("ok:new")));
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
    // Still writable, because the rename has already put the bad bytes out of a save's reach.
    EXPECT_TRUE(slot.Writable());
    EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), "torn");
    ASSERT_TRUE(slot.Save(Encoded("ok:fresh")));
    EXPECT_EQ(TempDir::ReadText(path), "ok:fresh");
    // A second slot on the same path has no memory of the first, so this record must come from the
    // disk.
    EXPECT_EQ(*SaveSlot(path, "Test").Load<std::string>(MaxBytes, &ParseOk), "ok:fresh");
}

TEST(SaveSlot, AGarbledFileThatCannotBeKeptAsideIsNeverWrittenOver)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    TempDir::WriteText(path, "torn");
    // With every candidate name taken the rename has nowhere to go, and the torn file has to stay
    // at the save path.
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
    // FoundNothing tells a first run from a load that failed: both give no record, but only here
    // was there no file at all.
    EXPECT_TRUE(slot.FoundNothing());
    EXPECT_TRUE(slot.Writable());
    ASSERT_TRUE(slot.Save(Encoded("ok:1")));
    EXPECT_EQ(*SaveSlot(path, "Test").Load<std::string>(MaxBytes, &ParseOk), "ok:1");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
    // Each later save keeps the generation before it as the last good copy.
    for (const char* record : {"ok:2", "ok:3"})
        ASSERT_TRUE(slot.Save(Encoded(record)));
    // After "ok:1", "ok:2" and "ok:3" the backup holds "ok:2" and "ok:1" is gone: one older
    // generation is kept, not a history.
    EXPECT_EQ(TempDir::ReadText(path), "ok:3");
    EXPECT_EQ(TempDir::ReadText(path + ".bak"), "ok:2");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"save.dat", "save.dat.bak"}));
}

TEST(SaveSlot, ARecordThatCannotBeEncodedLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("save.dat");
    TempDir::WriteText(path, "ok:old");
    SaveSlot slot(path, "Test");
    ASSERT_TRUE(slot.Load<std::string>(MaxBytes, &ParseOk));
    Platform::Log::Capture log;
    // The failure must be noticed before any file is touched. Moving the old file to its backup
    // first would leave the save path empty.
    const Result<void> saved = slot.Save(Result<std::vector<uint8_t>>::Fail("too many objects"));
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error().find("too many objects"), std::string::npos) << saved.Error();
    EXPECT_EQ(TempDir::ReadText(path), "ok:old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(slot.Writable()) << "a later save that encodes may still write";
}

// The main file did not load: its last good copy does, with one line; the main file is kept
// aside when garbled and left alone (and not written) when it cannot be read at all. Only when the
// copy does not load either does the run start over, a garbled copy kept aside too.
TEST(SaveSlot, AMainFileThatDoesNotLoadFallsBackToItsLastGoodCopy)
{
    using Make = std::function<void(const std::string&)>;
    const Make garbled = [](const std::string& p) { TempDir::WriteText(p, "torn"); };
    const Make good = [](const std::string& p) { TempDir::WriteText(p, "ok:last good"); };
    // Makes nothing on purpose, so that the main path stays empty.
    const Make missing = [](const std::string&) {};
    const Make folder = [](const std::string& p) { std::filesystem::create_directory(p); };
    // ASSERT works here because the lambda returns void, but a failure leaves only the lambda, not
    // the test.
    const Make pipe = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    struct Case
    {
        const char* name;
        Make main, backup;
        const char* loaded; // nullptr: none
        // False only where the main file cannot be read at all, even though the backup loaded.
        bool writable;
        size_t lines;
        std::vector<std::string> names; // in the folder after the load
    };
    // In the last case the torn main file moves to "unreadable-1", while the pipe at ".bak" cannot
    // be read and so stays under its name. That gives two log lines and no record, yet saving is
    // allowed because the main path is now free.
    const Case cases[] = {
        {"a garbled main file",
         garbled,
         good,
         "ok:last good",
         true,
         1,
         {"save.dat.bak", "save.dat.unreadable-1"}},
        {"a missing main file", missing, good, "ok:last good", true, 1, {"save.dat.bak"}},
        {"a folder at the main file", folder, good, "ok:last good", false, 1, {"save.dat", "save.dat.bak"}},
        {"a pipe at the main file", pipe, good, "ok:last good", false, 1, {"save.dat", "save.dat.bak"}},
        {"both garbled",
         garbled,
         garbled,
         nullptr,
         true,
         2,
         {"save.dat.bak.unreadable-1", "save.dat.unreadable-1"}},
        {"garbled, and a pipe at the copy",
         garbled,
         pipe,
         nullptr,
         true,
         2,
         {"save.dat.bak", "save.dat.unreadable-1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("save.dat");
        c.main(path);
        c.backup(path + ".bak");
        SaveSlot slot(path, "Test");
        Platform::Log::Capture log;
        const std::optional<std::string> loaded = slot.Load<std::string>(MaxBytes, &ParseOk);
        EXPECT_EQ(loaded.has_value(), c.loaded != nullptr);
        EXPECT_EQ(loaded.value_or("none"), c.loaded ? c.loaded : "none");
        // Holds for the missing main file too: its backup exists, so this is not a first run.
        EXPECT_FALSE(slot.FoundNothing());
        EXPECT_EQ(slot.Writable(), c.writable);
        EXPECT_EQ(log.Lines().size(), c.lines);
        EXPECT_EQ(log.Contains("loaded its last good copy"), c.loaded != nullptr)
            << "the line says what loaded";
        EXPECT_EQ(dir.Names(), c.names);
        // A slot that may not write ends its case here; the rest is about the next save.
        if (!c.writable)
            continue;
        // The next save writes the main file; the run after it reads that one.
        ASSERT_TRUE(slot.Save(Encoded("ok:next")));
        EXPECT_EQ(*SaveSlot(path, "Test").Load<std::string>(MaxBytes, &ParseOk), "ok:next");
    }
}
