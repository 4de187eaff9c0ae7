/*
 * Checks how the rating record is turned into bytes and back. Besides plain round trips, the tests
 * take the graph of a shared sample file, replace one member, write it again and give the bytes to
 * FromBytes, which reaches states that ToBytes would not be asked to produce. The list is compared
 * with its capacity, version and unused slots as well as its results, because those are stored
 * too.
 */
#include "Assets/scripts/Tuning/EloDataFile.h"

#include "Platform/Storage/NrbfReader.h"
#include "Platform/Storage/NrbfWriter.h"
#include "Support/SampleFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nrbf = Platform::Nrbf;

namespace
{
// Appends one by one instead of filling the list at once, so capacity and version come out as
// growth leaves them: five results give capacity 8 and version 5.
EloData WithResults(std::initializer_list<bool> results, float elo)
{
    EloData data;
    for (bool r : results)
        data.listOfWin.Add(r);
    data.elo = elo;
    return data;
}

// The shared file's graph with one list member replaced, for layouts the game never writes.
std::vector<uint8_t> WithListMember(const std::string& name, Nrbf::Value value)
{
    auto root = Nrbf::Read(SampleFile("elo_4.dat"));
    // The list is copied as well as the object that holds it and is hooked back in at the end, so
    // the edit is made on copies and not on the graph that Read returned.
    auto elo = std::make_shared<Nrbf::ClassObject>(*root.Value().AsObject());
    auto list = std::make_shared<Nrbf::ClassObject>(*elo->members[0].value.AsObject());
    for (auto& m : list->members)
        if (m.name == name)
        {
            // The declared type has to follow the new value. Otherwise a Boolean put into _size
            // would still be announced as an Int32, and the case would not describe a consistent
            // file.
            if (const auto* p = value.AsPrimitive())
                m.type = Nrbf::MemberType::Of(p->Type());
            m.value = std::move(value);
        }
    elo->members[0].value = Nrbf::ClassObjectPtr(list);
    return Nrbf::Write(elo).Value();
}

std::vector<uint8_t> WithElo(float value)
{
    auto root = Nrbf::Read(SampleFile("elo_4.dat"));
    auto elo = std::make_shared<Nrbf::ClassObject>(*root.Value().AsObject());
    // Members are reached by position here: 0 is the list and 1 is the rating.
    elo->members[1].value = Nrbf::Primitive::Single(value);
    return Nrbf::Write(elo).Value();
}
} // namespace

TEST(EloDataFile, ReadsTheSharedFileAndWritesTheSameBytes)
{
    const auto original = SampleFile("elo_4.dat");
    auto data = EloDataFile::FromBytes(original);
    ASSERT_TRUE(data) << data.Error();
    EXPECT_EQ(data.Value().listOfWin.ToVector(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(data.Value().listOfWin.Capacity(), 4);
    EXPECT_EQ(data.Value().listOfWin.Version(), 1);
    EXPECT_EQ(data.Value().elo, 0.6f);
    // Equal bytes need more than equal results. The file holds four results under version 1, while
    // four calls of Add would give version 4, so the stored version must be carried through.
    EXPECT_EQ(EloDataFile::ToBytes(data.Value()).Value(), original);
}

TEST(EloDataFile, TheListIsStoredWithItsCapacityAsDotNetGrowsIt)
{
    struct Case
    {
        std::initializer_list<bool> results;
        int32_t capacity;
    };
    // Capacity goes from 0 to 4 with the first result and doubles to 8 with the fifth.
    const Case cases[] = {
        {{}, 0}, {{true}, 4}, {{true, false, true, true}, 4}, {{true, false, true, true, false}, 8}};
    for (const Case& c : cases)
    {
        const EloData data = WithResults(c.results, 0.25f);
        const auto bytes = EloDataFile::ToBytes(data).Value();
        auto graph = Nrbf::Read(bytes);
        ASSERT_TRUE(graph) << graph.Error();
        const auto* list = graph.Value().AsObject()->Find("listOfWin")->value.AsObject();
        // The array is written at full capacity, and _size tells how many slots are in use: five
        // results are stored as eight elements with _size 5.
        EXPECT_EQ(list->Find("_items")->value.AsArray()->elements.size(), size_t(c.capacity));
        EXPECT_EQ(list->Find("_size")->value.AsPrimitive()->AsInt32(), int32_t(c.results.size()));
        EXPECT_EQ(list->Find("_version")->value.AsPrimitive()->AsInt32(), int32_t(c.results.size()));

        auto back = EloDataFile::FromBytes(bytes);
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(back.Value().listOfWin.ToVector(), std::vector<bool>(c.results));
        EXPECT_EQ(back.Value().listOfWin.Capacity(), c.capacity);
        EXPECT_EQ(back.Value().elo, 0.25f);
    }
}

TEST(EloDataFile, AListReadBackKeepsItsCapacityAfterTheOldestResultIsDropped)
{
    // Five results need capacity 8; dropping the oldest keeps it, as .NET's RemoveAt does.
    EloData data = WithResults({true, true, false, true, true}, 0.5f);
    data.listOfWin.Add(false);
    data.listOfWin.RemoveAt(0);
    auto back = EloDataFile::FromBytes(EloDataFile::ToBytes(data).Value());
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().listOfWin.ToVector(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(back.Value().listOfWin.Capacity(), 8);
    // Six calls of Add and one RemoveAt count one step each, which makes 7.
    EXPECT_EQ(back.Value().listOfWin.Version(), 7);
    // Freed slots are cleared, so the stored array holds nothing stale.
    EXPECT_EQ(back.Value().listOfWin.Items(),
              (std::vector<bool>{true, false, true, true, false, false, false, false}));
}

TEST(EloDataFile, ReadingRefusesBrokenListsAndRatings)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // The sample list has four results in four slots, so a _size of 5 is the first value past the
    // end. The error texts are fragments, matched anywhere in the message.
    const Case cases[] = {
        {"size beyond the items", WithListMember("_size", Nrbf::Primitive::Int32(5)), "_size 5"},
        {"negative size", WithListMember("_size", Nrbf::Primitive::Int32(-1)), "_size -1"},
        {"size as Boolean", WithListMember("_size", Nrbf::Primitive::Boolean(true)), "not an Int32"},
        {"NaN rating", WithElo(std::nanf("")), "not a finite number"},
        {"infinite rating", WithElo(INFINITY), "not a finite number"},
        {"a player file", SampleFile("player_l7.dat"), "not an EloData"},
    };
    for (const Case& c : cases)
    {
        auto data = EloDataFile::FromBytes(c.bytes);
        ASSERT_FALSE(data) << c.what;
        EXPECT_NE(data.Error().find(c.error), std::string::npos) << c.what << ": " << data.Error();
    }
}

TEST(EloDataFile, ARatingOutsideTheRangeIsClampedAndANullListIsEmpty)
{
    // A finite rating outside [0, 1] is pulled to the nearer end, 1.5 to 1 and -0.25 to 0, whereas
    // NaN and infinity make the whole read fail.
    auto high = EloDataFile::FromBytes(WithElo(1.5f));
    ASSERT_TRUE(high) << high.Error();
    EXPECT_EQ(high.Value().elo, 1.0f);
    auto low = EloDataFile::FromBytes(WithElo(-0.25f));
    ASSERT_TRUE(low) << low.Error();
    EXPECT_EQ(low.Value().elo, 0.0f);

    auto root = Nrbf::Read(SampleFile("elo_4.dat"));
    auto elo = std::make_shared<Nrbf::ClassObject>(*root.Value().AsObject());
    // A default Value is written as null. The class name and library are set as well, so the read
    // also shows that a record stored under these names is accepted.
    elo->members[0].value = Nrbf::Value();
    elo->className = "Game.EloData";
    elo->library = "Assembly-CSharp";
    auto data = EloDataFile::FromBytes(Nrbf::Write(elo).Value());
    ASSERT_TRUE(data) << data.Error();
    EXPECT_TRUE(data.Value().listOfWin.Empty());
    EXPECT_EQ(data.Value().elo, 0.6f);
}

TEST(EloDataFile, SaveAndLoadGoThroughTheFile)
{
    TempDir dir;
    const std::string path = dir.File("elo.dat");
    ASSERT_TRUE(EloDataFile::Save(path, WithResults({false, true}, 0.4f)));
    auto loaded = EloDataFile::Load(path);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value().listOfWin.ToVector(), (std::vector<bool>{false, true}));
    EXPECT_EQ(loaded.Value().elo, 0.4f);
    // A missing file is a failed result, not a fresh record, so the caller has to choose what to
    // start from.
    EXPECT_FALSE(EloDataFile::Load(dir.File("missing.dat")));
}
