/*
 * Pins the bytes Write produces for an object graph by building the expected stream by hand with
 * NrbfBytes and comparing the two. Graphs are either read from sample files or assembled in
 * memory, and most results are passed to Read again to see what the reader makes of them. Object
 * identity matters throughout: a shared pointer used twice must come out as one record and one id.
 * The refusal cases check that a value at odds with its declared member type gives an error
 * instead of bytes.
 */
#include "Platform/Storage/NrbfWriter.h"

#include "NrbfBytes.h"
#include "Platform/Storage/NrbfReader.h"
#include "Support/SampleFiles.h"

#include <gtest/gtest.h>

using namespace Platform::Nrbf;

namespace
{
// A failed read is recorded as a test failure but does not stop the test, and the null returned
// then has to be handled by the caller. The root value is dereferenced as an object without a
// check.
ClassObjectPtr RootOf(const std::vector<uint8_t>& bytes)
{
    auto root = Read(bytes);
    EXPECT_TRUE(root) << root.Error();
    return root ? *root.Value().ObjectPointer() : nullptr;
}

// Each call makes a separate object, so two results are distinct to the writer even when v is
// equal. Sharing needs the same pointer used twice.
std::shared_ptr<ClassObject> Inner(int32_t v)
{
    auto inner = std::make_shared<ClassObject>();
    inner->className = "Game.Inner";
    inner->library = "Lib";
    inner->members = {{"v", MemberType::Of(PrimitiveType::Int32), Primitive::Int32(v)}};
    return inner;
}
} // namespace

TEST(NrbfWriter, WritesTheSharedFilesBackByteForByte)
{
    for (const char* file : {"player_l7.dat", "elo_4.dat"})
    {
        const auto original = SampleFile(file);
        auto written = Write(RootOf(original));
        ASSERT_TRUE(written) << written.Error();
        EXPECT_EQ(written.Value(), original) << file;
    }
}

TEST(NrbfWriter, OrdersIdsLibrariesAndRecordsAsTheStandardSerialiser)
{
    // Root { Inner a; Inner b; Inner a2 (= a); string s; object boxed; string none; int[] arr }
    auto a = Inner(1);
    // The same class as a but another object, so the writer has to emit a second record that
    // reuses the first one's class description.
    auto b = Inner(2);
    auto array = std::make_shared<PrimitiveArray>();
    array->elementType = PrimitiveType::Int32;
    array->elements = {Primitive::Int32(5), Primitive::Int32(-6)};
    auto root = std::make_shared<ClassObject>();
    root->className = "Root";
    root->library = "Main";
    root->members = {
        {"a", MemberType::Class("Game.Inner", "Lib"), ClassObjectPtr(a)},
        {"b", MemberType::Class("Game.Inner", "Lib"), ClassObjectPtr(b)},
        {"a2", MemberType::Class("Game.Inner", "Lib"), ClassObjectPtr(a)},
        {"s", MemberType::String(), std::string("hi")},
        {"boxed", MemberType::Object(), Primitive::Single(0.5f)},
        {"none", MemberType::String(), Value()},
        {"arr", MemberType::ArrayOf(PrimitiveType::Int32), PrimitiveArrayPtr(array)},
    };
    auto written = Write(root);
    ASSERT_TRUE(written) << written.Error();

    NrbfBytes expected;
    // The root takes id 1 and the libraries the next ids, the root's own first. That leaves 4 and
    // 5 for a and b, 6 for the string and 7 for the array.
    expected.Header().Library(2, "Main").Library(3, "Lib");
    expected.U8(5).I32(1).Str("Root").I32(7);
    for (const char* name : {"a", "b", "a2", "s", "boxed", "none", "arr"})
        expected.Str(name);
    // One type byte per member, in member order: 4 for the three class members, 1 for the strings,
    // 2 for the object, 7 for the primitive array.
    expected.U8(4).U8(4).U8(4).U8(1).U8(2).U8(1).U8(7);
    // Extra type details follow only for members that need them: class name and library id for a,
    // b and a2, and the element type for arr. The strings and the object add nothing here.
    expected.Str("Game.Inner").I32(3).Str("Game.Inner").I32(3).Str("Game.Inner").I32(3).U8(8);
    expected.I32(2);
    expected.U8(9).I32(4).U8(9).I32(5).U8(9).I32(4);     // a, b, a again
    expected.U8(6).I32(6).Str("hi");                     // strings inline, next id
    expected.U8(8).U8(11).I32(0x3f000000);               // boxed Single
    expected.U8(10);                                     // null
    expected.U8(9).I32(7);                               // the array, written later
    expected.IntClass(4, "Game.Inner", {"v"}, 3).I32(1); // first Inner describes the class
    // The record holds its own id 5, then id 4 as the object whose class description it borrows,
    // then the value of v. Names and types are not repeated.
    expected.U8(1).I32(5).I32(4).I32(2);                 // second one refers to it
    // The array carries id 7, length 2 and the element type before its two values.
    expected.U8(15).I32(7).I32(2).U8(8).I32(5).I32(-6);
    expected.End();
    EXPECT_EQ(written.Value(), expected.bytes);

    // And it reads back to the same graph, the shared object still shared.
    auto back = RootOf(written.Value());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Find("a")->value.AsObject(), back->Find("a2")->value.AsObject());
    EXPECT_EQ(back->Find("b")->value.AsObject()->Find("v")->value.AsPrimitive()->AsInt32(), 2);
    EXPECT_EQ(back->Find("boxed")->value.AsPrimitive()->AsSingle(), 0.5f);
    // Writing the graph that was read back must give the same bytes, so ids depend on the graph
    // and not on how it was built.
    EXPECT_EQ(Write(back).Value(), written.Value());
}

TEST(NrbfWriter, AGraphWithACycleIsWrittenByReference)
{
    auto node = std::make_shared<ClassObject>();
    node->className = "Node";
    node->members = {{"next", MemberType::Object(), Value()}};
    node->members[0].value = Value(ClassObjectPtr(node)); // refers to itself
    auto written = Write(node);
    // Clearing comes before the assertion because ASSERT_TRUE returns from the test on failure,
    // and the node would then keep itself alive.
    node->members.clear(); // break the cycle so it is freed
    ASSERT_TRUE(written) << written.Error();
    NrbfBytes expected;
    // Without a library the class record starts with 4 instead of 5 and has no library id. The
    // member is a reference to id 1, the node itself.
    expected.Header().U8(4).I32(1).Str("Node").I32(1).Str("next").U8(2).U8(9).I32(1).End();
    EXPECT_EQ(written.Value(), expected.bytes);
    // The reader refuses it: a saved record never holds a cycle.
    EXPECT_FALSE(Read(written.Value()));
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirDeclaredType)
{
    struct Case
    {
        const char* what;
        Member member;
    };
    // Left without elements on purpose: the element type alone has to be enough for the refusal.
    auto array = std::make_shared<PrimitiveArray>();
    array->elementType = PrimitiveType::Boolean;
    // Each row breaks one rule. The last one holds null, which a class member may otherwise hold,
    // so there the declared type itself is refused.
    const Case cases[] = {
        {"Int32 member holding a Boolean",
         {"x", MemberType::Of(PrimitiveType::Int32), Primitive::Boolean(true)}},
        {"primitive member holding null", {"x", MemberType::Of(PrimitiveType::Int32), Value()}},
        {"string member holding a primitive", {"x", MemberType::String(), Primitive::Int32(1)}},
        {"class member holding a string", {"x", MemberType::SystemClass("S"), std::string("s")}},
        {"Int32 array member holding a Boolean array",
         {"x", MemberType::ArrayOf(PrimitiveType::Int32), PrimitiveArrayPtr(array)}},
        {"Char member",
         {"x", MemberType::Of(PrimitiveType::Char), Primitive::FromBits(PrimitiveType::Char, 65)}},
        {"Class member without library", {"x", MemberType::Class("C", ""), Value()}},
    };
    for (const Case& c : cases)
    {
        auto root = std::make_shared<ClassObject>();
        root->className = "R";
        root->members = {c.member};
        auto written = Write(root);
        EXPECT_FALSE(written) << c.what;
        // The error has to name the offending member in quotes, so a failed save can be traced to
        // its field.
        EXPECT_NE(written.Error().find("\"x\""), std::string::npos) << c.what << ": " << written.Error();
    }
    EXPECT_FALSE(Write(nullptr));
}
