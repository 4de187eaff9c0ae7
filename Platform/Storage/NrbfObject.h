#pragma once
// The in-memory form of an [MS-NRBF] object graph, independent of any game class: class
// objects with their class name, library and ordered, typed members; strings; primitive
// arrays. Nested objects are shared pointers, so an object referenced twice is one instance.
#include "Platform/Storage/NrbfTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Nrbf
{
struct ClassObject;
struct PrimitiveArray;
using ClassObjectPtr = std::shared_ptr<const ClassObject>;
using PrimitiveArrayPtr = std::shared_ptr<const PrimitiveArray>;

/// The declared type of a member, as the class record states it.
struct MemberType
{
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitiveType = PrimitiveType::Int32; // Primitive and PrimitiveArray
    std::string className;                              // SystemClass and Class
    std::string library;                                // Class

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static MemberType SystemClass(std::string name)
    {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string libraryName)
    {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(libraryName)};
    }
    static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

    bool operator==(const MemberType& other) const = default;
};

/// A member's value: null, a primitive, a string, a class object or a primitive array.
class Value
{
public:
    Value() = default;
    Value(Primitive primitive) : m_value(primitive) {}
    Value(std::string text) : m_value(std::move(text)) {}
    Value(ClassObjectPtr object);
    Value(PrimitiveArrayPtr array);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    /// Each is null when the value is of another kind.
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&m_value); }
    const std::string* AsString() const { return std::get_if<std::string>(&m_value); }
    const ClassObject* AsObject() const;
    const PrimitiveArray* AsArray() const;
    const ClassObjectPtr* ObjectPointer() const { return std::get_if<ClassObjectPtr>(&m_value); }
    const PrimitiveArrayPtr* ArrayPointer() const { return std::get_if<PrimitiveArrayPtr>(&m_value); }

private:
    std::variant<std::monostate, Primitive, std::string, ClassObjectPtr, PrimitiveArrayPtr> m_value;
};

struct Member
{
    std::string name;
    MemberType type;
    Value value;
};

struct ClassObject
{
    std::string className;
    std::string library; // empty for a system class (mscorlib)
    std::vector<Member> members;

    /// The member of that name, or null.
    const Member* Find(std::string_view name) const;
    /// True when the class is `shortName`, also inside a namespace ("Game.PlayerData") or
    /// nested in another class ("Outer+PlayerData").
    bool IsNamed(std::string_view shortName) const;
};

struct PrimitiveArray
{
    PrimitiveType elementType = PrimitiveType::Boolean;
    std::vector<Primitive> elements;
};
} // namespace Platform::Nrbf
