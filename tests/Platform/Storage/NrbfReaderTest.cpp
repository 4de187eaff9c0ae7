/*
 * Tests the NRBF reader from three sides: sample files from a standard serialiser, systematic
 * damage to those files, and small streams built by hand. The sample tests pin down names, types
 * and values in the resulting object graph. The damage tests demand an error or a graph that the
 * writer can write back, and the hand-built ones tie each malformed record to a particular
 * message. The last tests cover valid record kinds and shared references.
 */
#include "Platform/Storage/NrbfReader.h"

#include "NrbfBytes.h"
#include "Platform/Storage/NrbfWriter.h"
#include "Support/SampleFiles.h"

#include <gtest/gtest.h>

using namespace Platform::Nrbf;

namespace
{
const std::string LibraryName = "RaceGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

Platform::Result<Value> ReadBytes(const NrbfBytes& b)
{
    return Read(b.bytes);
}

::testing::AssertionResult FailsWith(const Platform::Result<Value>& result, const std::string& fragment)
{
    // Returns an AssertionResult so that a failure prints the actual error text, or says that the
    // read succeeded when it should not have.
    if (result)
        return ::testing::AssertionFailure() << "read succeeded";
    if (result.Error().find(fragment) == std::string::npos)
        return ::testing::AssertionFailure()
               << "error \"" << result.Error() << "\" lacks \"" << fragment << "\"";
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(NrbfReader, ReadsThePlayerFileOfAStandardSerialiser)
{
    auto root = Read(SampleFile("player_l7.dat"));
    ASSERT_TRUE(root) << root.Error();
    const ClassObject* object = root.Value().AsObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->className, "PlayerData");
    EXPECT_EQ(object->library, LibraryName);
    ASSERT_EQ(object->members.size(), 4u);
    const char* names[] = {"level", "coins", "hapticsOn", "soundOn"};
    const PrimitiveType types[] = {PrimitiveType::Int32, PrimitiveType::Int32, PrimitiveType::Boolean,
                                   PrimitiveType::Boolean};
    // Checked by index, so the members must keep the order of the file as well as their names.
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(object->members[i].name, names[i]);
        EXPECT_EQ(object->members[i].type, MemberType::Of(types[i]));
    }
    EXPECT_EQ(object->Find("level")->value.AsPrimitive()->AsInt32(), 7);
    EXPECT_EQ(object->Find("coins")->value.AsPrimitive()->AsInt32(), 120);
    EXPECT_EQ(object->Find("hapticsOn")->value.AsPrimitive()->AsBoolean(), true);
    EXPECT_EQ(object->Find("soundOn")->value.AsPrimitive()->AsBoolean(), false);
    // The typed getters do not convert: asking a Boolean for an Int32 gives nullopt, not 0.
    EXPECT_EQ(object->Find("soundOn")->value.AsPrimitive()->AsInt32(), std::nullopt);
}

TEST(NrbfReader, ReadsTheRatingFileWithItsGenericList)
{
    auto root = Read(SampleFile("elo_4.dat"));
    ASSERT_TRUE(root) << root.Error();
    const ClassObject* elo = root.Value().AsObject();
    ASSERT_NE(elo, nullptr);
    EXPECT_EQ(elo->className, "EloData");
    EXPECT_EQ(elo->Find("elo")->value.AsPrimitive()->AsSingle(), 0.6f);

    const Member* listMember = elo->Find("listOfWin");
    ASSERT_NE(listMember, nullptr);
    EXPECT_EQ(listMember->type.binaryType, BinaryType::SystemClass);
    const ClassObject* list = listMember->value.AsObject();
    ASSERT_NE(list, nullptr);
    // The class name is stored twice, once in the owner's member type and once in the list's own
    // record, and both must agree.
    EXPECT_EQ(list->className, listMember->type.className);
    // rfind with position 0 tests for a prefix, leaving the rest of the long assembly-qualified
    // name open.
    EXPECT_EQ(list->className.rfind("System.Collections.Generic.List`1[[System.Boolean, mscorlib", 0), 0u);
    // System classes carry no library id in their record, so the library name stays empty.
    EXPECT_EQ(list->library, "");
    const PrimitiveArray* items = list->Find("_items")->value.AsArray();
    ASSERT_NE(items, nullptr);
    std::vector<bool> flags;
    // AsBoolean gives an optional; dereferencing it relies on the array holding Booleans.
    for (const auto& e : items->elements)
        flags.push_back(*e.AsBoolean());
    EXPECT_EQ(flags, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(list->Find("_size")->value.AsPrimitive()->AsInt32(), 4);
    EXPECT_EQ(list->Find("_version")->value.AsPrimitive()->AsInt32(), 1);
}

TEST(NrbfReader, EveryTruncationOfTheSharedFilesIsAnError)
{
    for (const char* file : {"player_l7.dat", "elo_4.dat"})
    {
        const auto bytes = SampleFile(file);
        // An empty sample would run the loop below zero times and pass without testing anything.
        ASSERT_FALSE(bytes.empty());
        // Covers each proper prefix from 0 bytes to one short of the whole. Even a cut just before
        // the final MessageEnd byte must be reported as truncated.
        for (size_t n = 0; n < bytes.size(); ++n)
        {
            auto result = Read(std::span<const uint8_t>(bytes.data(), n));
            EXPECT_TRUE(FailsWith(result, "truncated")) << file << " cut at " << n;
        }
    }
}

TEST(NrbfReader, SingleByteChangesEitherFailOrGiveAGraphThatWritesBackStably)
{
    // Under the sanitizers this also walks every byte through the classes of value that
    // break lengths, counts, kinds and ids.
    const auto original = SampleFile("elo_4.dat");
    size_t failures = 0;
    for (size_t i = 0; i < original.size(); ++i)
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x01), uint8_t(0x7f), uint8_t(0x80), uint8_t(0xff)})
        {
            auto bytes = original;
            bytes[i] = value;
            auto result = Read(bytes);
            if (!result)
            {
                ++failures;
                EXPECT_FALSE(result.Error().empty());
                continue;
            }
            // A changed file may still be valid with a root that is not a class object; Write
            // takes an object pointer, so such roots are passed over.
            const ClassObjectPtr* root = result.Value().ObjectPointer();
            if (!root)
                continue;
            auto written = Write(*root);
            // Whatever object graph Read accepts, Write must accept too.
            ASSERT_TRUE(written) << "byte " << i << ": " << written.Error();
            auto again = Read(written.Value());
            ASSERT_TRUE(again) << "byte " << i << ": " << again.Error();
            // Compared with the first rewrite, not with the damaged input, so the writer may lay
            // out records differently from the source as long as it repeats itself exactly.
            EXPECT_EQ(Write(*again.Value().ObjectPointer()).Value(), written.Value()) << "byte " << i;
        }
    // Guards against a reader that accepts everything, for which the loop above would prove
    // little.
    EXPECT_GT(failures, 0u);
}

TEST(NrbfReader, HostileStreamsGiveClearErrors)
{
    struct Case
    {
        // A label for the failure output; error is a fragment that the reader's message must
        // contain.
        const char* what;
        NrbfBytes bytes;
        const char* error;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", NrbfBytes(), "truncated"});
    cases.push_back({"not a header", NrbfBytes().U8(5).I32(1), "not an NRBF stream"});
    cases.push_back({"another version", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0), "version 2.0"});
    // The class and its value are complete; only the closing record 11 is absent.
    cases.push_back({"no MessageEnd", NrbfBytes().Header().Library(2, "L").IntClass(1, "A", {"x"}, 2).I32(3),
                     "truncated: expected a record or MessageEnd"});
    cases.push_back({"unknown record kind", NrbfBytes().Header().U8(0x42), "unknown record kind 66"});
    cases.push_back({"unsupported record", NrbfBytes().Header().U8(7), "unsupported record BinaryArray (7)"});
    // The count is the largest Int32 with no member names behind it, and the error must name the
    // count itself rather than a later truncation.
    cases.push_back({"huge member count", NrbfBytes().Header().U8(4).I32(1).Str("A").I32(0x7fffffff),
                     "member count 2147483647"});
    cases.push_back({"negative member count", NrbfBytes().Header().U8(4).I32(1).Str("A").I32(-1),
                     "negative member count -1"});
    cases.push_back({"huge array", NrbfBytes().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).I32(0),
                     "array length 2147483647"});
    cases.push_back({"negative array length", NrbfBytes().Header().U8(15).I32(1).I32(-4).U8(1),
                     "negative array length -4"});
    cases.push_back({"array of chars", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(3).U8('a'),
                     "unsupported primitive type Char"});
    // FF FF 7F decodes to 2097151, a well-formed length far beyond the bytes that follow.
    cases.push_back({"string longer than the file",
                     NrbfBytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0x7f), "truncated: a string of"});
    // Five groups of seven one-bits make 35 bits, more than an Int32 can hold, so the length
    // itself is bad before any text is looked for.
    cases.push_back({"overlong length",
                     NrbfBytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x7f),
                     "bad length"});
    cases.push_back({"unknown library", NrbfBytes().Header().IntClass(1, "A", {"x"}, 9).I32(0).End(),
                     "unknown library id 9"});
    // The header names object 5 as root, but the stream defines only object 1 and library 2.
    cases.push_back({"root not in the stream",
                     NrbfBytes().Header(5).Library(2, "L").IntClass(1, "A", {"x"}, 2).I32(0).End(),
                     "object 5"});
    // The string record reuses id 1, which the class already holds.
    cases.push_back(
        {"id defined twice",
         NrbfBytes().Header().Library(2, "L").IntClass(1, "A", {"x"}, 2).I32(0).U8(6).I32(1).Str("s").End(),
         "defined twice"});
    cases.push_back(
        {"bad Boolean", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(1).U8(2).End(), "invalid Boolean"});
    // Record 1 borrows the member layout of an earlier object, here id 7, which was never defined.
    cases.push_back({"ClassWithId without a class", NrbfBytes().Header().U8(1).I32(1).I32(7).End(),
                     "has no class record"});
    cases.push_back(
        {"reference at the top level", NrbfBytes().Header().U8(9).I32(1).End(), "at the top level"});
    // Class A { object next; }: instances that refer to each other.
    auto selfClass = [](int32_t id, int32_t next)
    {
        NrbfBytes b;
        // A system class (record 4) has no library id. Its one member is declared as Object (2)
        // and holds a reference record (9) to next, which need not be defined yet.
        b.U8(4).I32(id).Str("Node").I32(1).Str("next").U8(2).U8(9).I32(next);
        return b;
    };
    {
        NrbfBytes b = NrbfBytes().Header();
        auto first = selfClass(1, 2).bytes;
        b.bytes.insert(b.bytes.end(), first.begin(), first.end());
        // Object 2 takes its layout from object 1 and points back to it, closing the loop 1, 2, 1.
        b.U8(1).I32(2).I32(1).U8(9).I32(1).End(); // ClassWithId, next = 1
        cases.push_back({"cycle of references", b, "cycle of references"});
    }
    {
        NrbfBytes b = NrbfBytes().Header();
        auto self = selfClass(1, 1).bytes;
        b.bytes.insert(b.bytes.end(), self.begin(), self.end());
        b.End();
        cases.push_back({"object referring to itself", b, "cycle of references through object 1"});
    }
    {
        // The record itself is well formed; only looking up id 99 can show that nothing has that
        // id.
        NrbfBytes b = NrbfBytes().Header();
        auto node = selfClass(1, 99).bytes;
        b.bytes.insert(b.bytes.end(), node.begin(), node.end());
        b.End();
        cases.push_back({"reference to a missing object", b, "object 99"});
    }
    {
        // A chain of 100 nodes, each referring to the next: deeper than the cap.
        NrbfBytes b = NrbfBytes().Header();
        auto first = selfClass(1, 2).bytes;
        b.bytes.insert(b.bytes.end(), first.begin(), first.end());
        // Each node borrows the layout of node 1 and refers to the next id, so the records lie
        // side by side in the stream and the depth appears only when references are followed.
        for (int32_t id = 2; id <= 100; ++id)
            b.U8(1).I32(id).I32(1).U8(9).I32(id + 1);
        // Node 101 ends the chain with a null, so every reference resolves and depth is the only
        // thing left to reject.
        b.U8(1).I32(101).I32(1).U8(10).End();
        cases.push_back({"references nested too deep", b, "nested deeper than 64"});
    }
    {
        // The same depth written inline.
        NrbfBytes b = NrbfBytes().Header();
        // Here each node is the value of the previous one's member, so the nesting is met while
        // records are being read, not when references are followed.
        for (int32_t id = 1; id <= 100; ++id)
            b.U8(4).I32(id).Str("Node").I32(1).Str("next").U8(2);
        b.U8(10);
        b.End();
        cases.push_back({"inline records nested too deep", b, "nested deeper than 64"});
    }
    // Class B { string s; } whose member refers to an array.
    cases.push_back({"reference of the wrong kind",
                     NrbfBytes()
                         .Header()
                         .U8(4)
                         .I32(1)
                         .Str("B")
                         .I32(1)
                         .Str("s")
                         .U8(1)
                         .U8(9)
                         .I32(2)
                         .U8(15)
                         .I32(2)
                         .I32(1)
                         .U8(8)
                         .I32(5)
                         .End(),
                     "holds a primitive array where String is declared"});
    // Both sides are primitive arrays, but the member declares Boolean elements (1) and the
    // referenced array holds Int32 (8), so the element type has to be compared as well.
    cases.push_back({"array of the wrong element type",
                     NrbfBytes()
                         .Header()
                         .U8(4)
                         .I32(1)
                         .Str("B")
                         .I32(1)
                         .Str("a")
                         .U8(7)
                         .U8(1)
                         .U8(9)
                         .I32(2)
                         .U8(15)
                         .I32(2)
                         .I32(1)
                         .U8(8)
                         .I32(5)
                         .End(),
                     "where PrimitiveArray is declared"});
    // Record 8 carries a primitive with its own type byte. That suits an Object member, but this
    // one is declared as String.
    cases.push_back(
        {"boxed primitive for a string member",
         NrbfBytes().Header().U8(4).I32(1).Str("B").I32(1).Str("s").U8(1).U8(8).U8(8).I32(5).End(),
         "boxed primitive"});
    // A run of three nulls (record 13) meets only two members, so it would spill past the end of
    // the object.
    cases.push_back(
        {"too many nulls",
         NrbfBytes().Header().U8(4).I32(1).Str("B").I32(2).Str("a").Str("b").U8(1).U8(1).U8(13).U8(3).End(),
         "null count 3"});
    // A run of two nulls covers a String and an Int32 member. The first may be null, the second
    // may not, so each member in a run has to be checked against its type.
    cases.push_back({"null for a primitive",
                     NrbfBytes()
                         .Header()
                         .U8(4)
                         .I32(1)
                         .Str("B")
                         .I32(2)
                         .Str("a")
                         .Str("b")
                         .U8(1)
                         .U8(0)
                         .U8(8)
                         .U8(14)
                         .I32(2)
                         .End(),
                     "null for the primitive member"});
    // The defined member types end at 7, so 9 has no meaning.
    cases.push_back({"unknown member type",
                     NrbfBytes().Header().U8(4).I32(1).Str("B").I32(1).Str("a").U8(9).End(),
                     "unknown member type 9"});

    // EXPECT rather than ASSERT lets the remaining cases run after one fails, with the label
    // naming the culprit.
    for (const Case& c : cases)
        EXPECT_TRUE(FailsWith(ReadBytes(c.bytes), c.error)) << c.what;
}

TEST(NrbfReader, AcceptsTheOtherRecordKindsOfSimpleClasses)
{
    // Class C { object boxed; string text; object nothing; string again; string none1; string none2; }
    // then a second C by ClassWithId sharing the first one's string by reference.
    NrbfBytes b = NrbfBytes().Header();
    b.U8(4).I32(1).Str("C").I32(6).Str("boxed").Str("text").Str("nothing").Str("again").Str("none1").Str(
        "none2");
    // One type byte per member: 2 is Object, 1 is String. Neither takes additional type data, so
    // the values follow at once.
    b.U8(2).U8(1).U8(2).U8(1).U8(1).U8(1);
    // The low half of the Double comes first. 0x4009 in the high half means exponent 1 and
    // fraction 0.5625, so 1.5625 * 2 = 3.125.
    b.U8(8).U8(6).I32(0).I32(0x40090000); // Double 3.125
    // The string is written in place and given id 2, which the reference for "again" uses below.
    b.U8(6).I32(2).Str("hé");
    b.U8(10);
    b.U8(9).I32(2);
    // One record with a count of 2 fills both none1 and none2.
    b.U8(13).U8(2);
    auto root = ReadBytes(b.End());
    ASSERT_TRUE(root) << root.Error();
    const ClassObject* c = root.Value().AsObject();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->members.size(), 6u);
    EXPECT_EQ(c->Find("boxed")->value.AsPrimitive()->AsDouble(), 3.125);
    EXPECT_EQ(*c->Find("text")->value.AsString(), "hé");
    EXPECT_TRUE(c->Find("nothing")->value.IsNull());
    EXPECT_EQ(*c->Find("again")->value.AsString(), "hé");
    EXPECT_TRUE(c->Find("none1")->value.IsNull());
    EXPECT_TRUE(c->Find("none2")->value.IsNull());
}

TEST(NrbfReader, SharedObjectsStayOneInstanceAndClassWithIdReusesMetadata)
{
    // Outer { Inner a; Inner b; Inner c; } with a and c the same object, b a second Inner.
    NrbfBytes b = NrbfBytes().Header().Library(2, "Lib");
    // Type 4 is a class from a library, and each such member needs the class name and library id
    // that follow on the next line. The final I32(2) there is the library of Outer itself.
    b.U8(5).I32(1).Str("Outer").I32(3).Str("a").Str("b").Str("c").U8(4).U8(4).U8(4);
    b.Str("Inner").I32(2).Str("Inner").I32(2).Str("Inner").I32(2).I32(2);
    // These refer forward to objects 3 and 4, whose records come only after Outer, so the reader
    // has to resolve them later.
    b.U8(9).I32(3).U8(9).I32(4).U8(9).I32(3);
    b.IntClass(3, "Inner", {"v"}, 2).I32(10);
    // Object 4 repeats neither names nor types: it takes them from object 3 and gives only its
    // value, 20.
    b.U8(1).I32(4).I32(3).I32(20);
    auto root = ReadBytes(b.End());
    ASSERT_TRUE(root) << root.Error();
    const ClassObject* outer = root.Value().AsObject();
    // These are references to pointers held inside the graph, so they are valid only while root
    // lives.
    const auto& a = *outer->Find("a")->value.ObjectPointer();
    const auto& second = *outer->Find("b")->value.ObjectPointer();
    const auto& c = *outer->Find("c")->value.ObjectPointer();
    // Compares addresses, not contents: two equal copies of Inner would fail here.
    EXPECT_EQ(a.get(), c.get());
    EXPECT_NE(a.get(), second.get());
    EXPECT_EQ(second->className, "Inner");
    EXPECT_EQ(second->library, "Lib");
    EXPECT_EQ(second->Find("v")->value.AsPrimitive()->AsInt32(), 20);
    EXPECT_EQ(a->Find("v")->value.AsPrimitive()->AsInt32(), 10);
    // The declared type holds the library's name, not the numeric id 2 used in the stream.
    EXPECT_EQ(outer->Find("a")->type, MemberType::Class("Inner", "Lib"));
}
