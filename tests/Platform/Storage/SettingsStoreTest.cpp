/*
 * Checks a store of named strings, ints and floats kept in one JSON file. The constructor reads
 * the file, setters and deletes change memory alone, and Save writes the whole store. A second
 * store on the same path therefore shows what is really on disk, and many tests use one for that.
 * Files that do not parse are moved aside and the store starts empty; files that cannot be read
 * stay put and block saving. The global store is the same class, placed in the application's
 * folder.
 */
#include "Platform/Storage/SettingsStore.h"

#include "Platform/Core/Log.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/AtomicFile.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <sys/stat.h>

using namespace Platform;

class SettingsStoreTest : public ::testing::Test
{
protected:
    TempDir dir;
    // Must stay below dir: members are initialised in order of declaration, and this one asks dir
    // for its path.
    std::string path = dir.File("settings.json");
};

TEST_F(SettingsStoreTest, EveryTypeRoundTripsThroughTheFile)
{
    // Negative, whole, tiny and near-maximum values, compared exactly after the round trip; a
    // fixed number of decimals would turn 1e-30 into zero.
    const float floats[] = {0.6f, -1.5f, 1.0f, 0.0f, 1e-30f, 3.4e38f, 0.1f + 0.2f};
    {
        SettingsStore store(path);
        EXPECT_EQ(store.Count(), 0u);
        store.Set("name", "Ünïcode \"quoted\"\n");
        // An empty string is a stored value, not a missing one: Has is true later, and the getter
        // returns "" rather than its default.
        store.Set("empty", std::string_view());
        store.Set("level", 12);
        store.Set("min", std::numeric_limits<int>::min());
        store.Set("max", std::numeric_limits<int>::max());
        for (size_t i = 0; i < std::size(floats); ++i)
            store.Set("f" + std::to_string(i), floats[i]);
        ASSERT_TRUE(store.Save());
    }
    SettingsStore again(path);
    EXPECT_EQ(again.GetString("name"), "Ünïcode \"quoted\"\n");
    EXPECT_TRUE(again.Has("empty"));
    EXPECT_EQ(again.GetString("empty", "default"), "");
    EXPECT_EQ(again.GetInt("level"), 12);
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(again.GetFloat("f" + std::to_string(i), -7.0f), floats[i]) << i;
    // A whole float stays a float, an int stays an int.
    EXPECT_EQ(again.GetInt("f2", -1), -1);
    // No conversion the other way either: "level" holds the int 12, so the float getter gives its
    // default.
    EXPECT_EQ(again.GetFloat("level", -1.0f), -1.0f);
    // Short text, not the float's double expansion.
    EXPECT_NE(TempDir::ReadText(path).find("0.6,"), std::string::npos) << TempDir::ReadText(path);
}

TEST_F(SettingsStoreTest, GettersGiveTheDefaultForMissingKeysAndOtherTypes)
{
    SettingsStore store(path);
    store.Set("text", "7");
    store.Set("number", 7);
    // Text that looks like a number is not parsed: "7" stays a string, and the int getter returns
    // its default.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("number", "d"), "d");
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_FALSE(store.Has("missing"));

    // Setting a key again replaces the type along with the value, so the old 7 is no longer there
    // as an int.
    store.Set("number", "now text");
    EXPECT_EQ(store.GetString("number"), "now text");
    EXPECT_EQ(store.GetInt("number", -2), -2);

    store.Delete("number");
    // Deleting an unknown key does nothing and leaves the other entries alone.
    store.Delete("never there");
    EXPECT_FALSE(store.Has("number"));
    EXPECT_TRUE(store.Has("text"));
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
}

TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused)
{
    Log::Capture log;
    SettingsStore store(path);
    store.Set("x", 1.0f);
    // JSON has no way to write NaN or infinity. The refused value must not disturb the earlier
    // one, so "x" keeps 1.0.
    store.Set("x", std::numeric_limits<float>::quiet_NaN());
    store.Set("y", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("x"), 1.0f);
    EXPECT_FALSE(store.Has("y"));
    EXPECT_EQ(log.Count("non-finite"), 2u);
}

TEST_F(SettingsStoreTest, ChangesReachTheFileOnlyOnSave)
{
    SettingsStore store(path);
    store.Set("a", 1);
    EXPECT_FALSE(AtomicFile::Exists(path));
    ASSERT_TRUE(store.Save());
    store.Set("a", 2);
    // Memory already holds 2, but the file still has the 1 from the last Save.
    EXPECT_EQ(SettingsStore(path).GetInt("a"), 1);
    store.Delete("a");
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(SettingsStore(path).Has("a"));
}

TEST_F(SettingsStoreTest, ACrashMidWriteNeverReplacesTheStore)
{
    {
        SettingsStore store(path);
        // The value is itself JSON text, so its quotes have to be escaped in the file and come
        // back unchanged.
        store.Set("SkinUnlockInfoKey", "{\"m_IdCollectible\":7}");
        ASSERT_TRUE(store.Save());
    }
    // The torn temporary of an interrupted save is ignored by the next start...
    TempDir::WriteText(AtomicFile::TemporaryPathFor(path), "{\"SkinUnlockInfoKey\": \"{\\\"m_Id");
    SettingsStore afterCrash(path);
    EXPECT_EQ(afterCrash.GetString("SkinUnlockInfoKey"), "{\"m_IdCollectible\":7}");

    // ...and a save that cannot finish leaves the last complete file in place.
    std::filesystem::remove(AtomicFile::TemporaryPathFor(path));
    std::filesystem::create_directory(AtomicFile::TemporaryPathFor(path));
    afterCrash.Set("SkinUnlockInfoKey", "changed");
    Log::Capture log;
    EXPECT_FALSE(afterCrash.Save());
    EXPECT_TRUE(log.Contains("settings store"));
    EXPECT_EQ(SettingsStore(path).GetString("SkinUnlockInfoKey"), "{\"m_IdCollectible\":7}");
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    struct Case
    {
        const char* what;
        std::string content;
    };
    // One entry of an unsupported kind condemns the whole file; nothing is loaded in part.
    // 4294967296 is 2 to the 32nd, past the int maximum of 2147483647, and 1e300 fits a double but
    // not a float, which ends near 3.4e38. The binary case passes its length because a zero byte
    // would otherwise end the string at once.
    const Case cases[] = {
        {"garbled", "{\"level\": 3, \"na"},
        {"binary", std::string("\x00\xff\x13\x37", 4)},
        {"not an object", "[1, 2, 3]"},
        {"a bool", "{\"flag\": true}"},
        {"a nested object", "{\"o\": {\"a\": 1}}"},
        {"a null", "{\"n\": null}"},
        {"an int beyond 32 bits", "{\"big\": 4294967296}"},
        {"a float beyond float", "{\"huge\": 1e300}"},
        {"empty", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempDir::WriteText(path, c.content);
        Log::Capture log;
        SettingsStore store(path);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(log.Contains("unreadable"));
        EXPECT_TRUE(log.Contains(path + ".unreadable-1"));
        EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), c.content);

        // Saving afterwards writes a fresh file and leaves the kept one alone.
        store.Set("level", 4);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SettingsStore(path).GetInt("level"), 4);
        EXPECT_EQ(TempDir::ReadText(path + ".unreadable-1"), c.content);
        // Frees the name for the next case, which expects "unreadable-1" again and not
        // "unreadable-2".
        std::filesystem::remove(path + ".unreadable-1");
    }
}

// A file that cannot be read at all may still be the player's only copy: it is left as it is and
// the store does not save over it this run.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNotSavedOver)
{
    struct Case
    {
        const char* what;
        std::function<void()> make;
    };
    // The oversized file is well-formed JSON, so only its length can be the reason it is refused:
    // the cap's worth of "x" plus nine characters around them.
    const Case cases[] = {
        {"over the size cap", [&]
         { TempDir::WriteText(path, "{\"k\": \"" + std::string(SettingsStore::MaxFileBytes, 'x') + "\"}"); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's path, so the entry from the round before has to go first.
        // On the first round there is none, which is no error.
        std::filesystem::remove(path);
        c.make();
        const auto before = dir.Names();
        // Asked of regular files only, since a pipe has no file size to compare; 0 stands in for
        // it.
        const auto size = std::filesystem::is_regular_file(path) ? std::filesystem::file_size(path) : 0u;
        Log::Capture log;
        SettingsStore store(path);
        EXPECT_EQ(store.Count(), 0u);
        // Changes in memory still work for the run; it is Save that refuses.
        store.Set("k", 1);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(dir.Names(), before) << "nothing kept aside, nothing written";
        EXPECT_EQ(std::filesystem::is_regular_file(path) ? std::filesystem::file_size(path) : 0u, size);
        EXPECT_EQ(log.Count("cannot read"), 1u);
    }
}

TEST_F(SettingsStoreTest, TheGlobalStoreLivesInTheAppFilesDirectory)
{
    AppFiles::SetDirectory(dir.Path());
    // The order matters: the global store has to be reloaded after the folder changes to take its
    // path from the new one.
    SettingsStore::ReloadGlobal();
    SettingsStore::Global().Set("k", 5);
    ASSERT_TRUE(SettingsStore::Global().Save());
    EXPECT_EQ(SettingsStore::Global().FilePath(), dir.Path() + "/settings.json");
    EXPECT_EQ(&SettingsStore::Global(), &SettingsStore::Global());

    // Reloading drops what was in memory, so the 5 read next comes from the saved file.
    SettingsStore::ReloadGlobal();
    EXPECT_EQ(SettingsStore::Global().GetInt("k"), 5);
    EXPECT_EQ(SettingsStore(path).GetInt("k"), 5);

    // Other tests in the process share the global store, so it is pointed away from the temporary
    // folder before that is removed.
    AppFiles::SetDirectory("");
    SettingsStore::ReloadGlobal();
}
