/*
 * Checks how PlayerData is turned into NRBF bytes and back, in memory and through a file. A sample
 * file is compared byte for byte, and extreme values are round-tripped. Record, Int and Bool build
 * records by hand, so that layouts with missing, extra, reordered or wrongly typed members can be
 * fed to FromBytes. Failures are matched by a fragment of their error text.
 */
#include "Assets/scripts/Race/PlayerDataFile.h"

#include "Platform/Storage/NrbfWriter.h"
#include "Support/SampleFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

namespace Nrbf = Platform::Nrbf;

namespace
{
// A PlayerData-like object with the given Int32/Boolean members, for layouts the game never writes.
std::vector<uint8_t> Record(const std::string& className, const std::string& library,
                            const std::vector<Nrbf::Member>& members)
{
    auto object = std::make_shared<Nrbf::ClassObject>();
    object->className = className;
    object->library = library;
    // The members keep the order they are passed in, so each test decides the layout the reader
    // meets.
    object->members = members;
    return Nrbf::Write(object).Value();
}

Nrbf::Member Int(const char* name, int32_t v)
{
    return {name, Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(v)};
}
Nrbf::Member Bool(const char* name, bool v)
{
    return {name, Nrbf::MemberType::Of(Nrbf::PrimitiveType::Boolean), Nrbf::Primitive::Boolean(v)};
}
} // namespace

TEST(PlayerDataFile, ReadsTheSharedFileAndWritesTheSameBytes)
{
    const auto original = SampleFile("player_l7.dat");
    auto data = PlayerDataFile::FromBytes(original);
    ASSERT_TRUE(data) << data.Error();
    EXPECT_EQ(data.Value().level, 7);
    EXPECT_EQ(data.Value().coins, 120);
    EXPECT_TRUE(data.Value().hapticsOn);
    EXPECT_FALSE(data.Value().soundOn);
    // Comparing bytes is stricter than comparing fields: a changed class name, library or member
    // order in the output would fail here too.
    EXPECT_EQ(PlayerDataFile::ToBytes(data.Value()).Value(), original);
}

TEST(PlayerDataFile, EveryValueRoundTrips)
{
    // The second row holds both Int32 limits; the minimum is spelled as a subtraction because
    // 2147483648 does not fit an int. 300 needs two bytes and 65536 three, so a value cut short
    // would show.
    const PlayerData cases[] = {
        {1, 0, false, false},
        {2147483647, -2147483647 - 1, true, true},
        {300, 65536, false, true},
    };
    for (const PlayerData& d : cases)
    {
        auto back = PlayerDataFile::FromBytes(PlayerDataFile::ToBytes(d).Value());
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(back.Value(), d);
    }
}

TEST(PlayerDataFile, AnOlderLayoutWithoutTheSwitchesLoadsThemOn)
{
    // Another library name, another namespace, no hapticsOn/soundOn.
    auto data = PlayerDataFile::FromBytes(
        Record("Old.PlayerData", "Assembly-CSharp", {Int("level", 3), Int("coins", 9)}));
    ASSERT_TRUE(data) << data.Error();
    EXPECT_EQ(data.Value(), (PlayerData{3, 9, true, true}));

    // Only one of them present, in another order, plus a member the game no longer has.
    data = PlayerDataFile::FromBytes(Record(
        "PlayerData", "X", {Bool("soundOn", false), Int("coins", 1), Int("extra", 5), Int("level", 2)}));
    ASSERT_TRUE(data) << data.Error();
    // level comes last in the record and is still found, so members are matched by name and not by
    // position. soundOn keeps its stored false, the absent hapticsOn becomes true, and extra is
    // ignored.
    EXPECT_EQ(data.Value(), (PlayerData{2, 1, true, false}));
}

TEST(PlayerDataFile, ReadingRefusesOtherRecordsAndWrongTypes)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // Each record has a single defect, so the expected fragment can come only from that one.
    // "Old.PlayerData" is accepted in the test above while "MyPlayerData" is refused here: a
    // namespace may differ, a longer class name may not.
    const Case cases[] = {
        {"another class", Record("EloData", "L", {Int("level", 1), Int("coins", 1)}), "not a PlayerData"},
        {"a class whose name only ends alike",
         Record("MyPlayerData", "L", {Int("level", 1), Int("coins", 1)}), "not a PlayerData"},
        {"no level", Record("PlayerData", "L", {Int("coins", 1)}), "no member \"level\""},
        {"coins as Boolean", Record("PlayerData", "L", {Int("level", 1), Bool("coins", true)}),
         "\"coins\" is not an Int32"},
        {"haptics as Int32",
         Record("PlayerData", "L", {Int("level", 1), Int("coins", 1), Int("hapticsOn", 1)}),
         "\"hapticsOn\" is not a Boolean"},
        {"not NRBF", {'{', '}'}, "not an NRBF stream"},
        {"empty", {}, "truncated"},
    };
    for (const Case& c : cases)
    {
        auto data = PlayerDataFile::FromBytes(c.bytes);
        ASSERT_FALSE(data) << c.what;
        EXPECT_NE(data.Error().find(c.error), std::string::npos) << c.what << ": " << data.Error();
    }
}

TEST(PlayerDataFile, SaveAndLoadGoThroughTheFile)
{
    TempDir dir;
    // substr(1) drops the first character of FileName to get the name inside the temporary
    // directory; it would throw if FileName were empty.
    const std::string path = dir.File(std::string(PlayerDataFile::FileName).substr(1));
    // Nothing has been saved yet, and a missing file must be reported as a failure, not as default
    // data.
    EXPECT_FALSE(PlayerDataFile::Load(path));
    ASSERT_TRUE(PlayerDataFile::Save(path, {8, 0, false, true}));
    auto loaded = PlayerDataFile::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value(), (PlayerData{8, 0, false, true}));

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file. Opening it also truncates the record saved above.
    std::ofstream(path, std::ios::binary) << "garbage";
    auto bad = PlayerDataFile::Load(path);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.Error().find(path), std::string::npos) << bad.Error();
}
