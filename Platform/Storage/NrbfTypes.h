#pragma once
// The type codes of the .NET binary object-graph format [MS-NRBF] and its primitive values.
#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Nrbf
{
enum class RecordType : uint8_t
{
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t
{
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t
{
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// Names for messages ("Int32", "ClassWithId", ...); "unknown" for codes outside the format.
const char* NameOf(RecordType type);
const char* NameOf(BinaryType type);
const char* NameOf(PrimitiveType type);
/// `text` in double quotes, for messages.
std::string Quoted(const std::string& text);

/// Bytes of one value of a fixed-size primitive; 0 for the kinds this layer does not handle
/// (Char, Decimal, Null, String) and for unknown codes.
int SizeOf(PrimitiveType type);

/// One primitive value with its type, kept as its little-endian bits.
class Primitive
{
public:
    Primitive() = default; // Int32 0

    static Primitive Boolean(bool value);
    static Primitive Byte(uint8_t value);
    static Primitive SByte(int8_t value);
    static Primitive Int16(int16_t value);
    static Primitive UInt16(uint16_t value);
    static Primitive Int32(int32_t value);
    static Primitive UInt32(uint32_t value);
    static Primitive Int64(int64_t value);
    static Primitive UInt64(uint64_t value);
    static Primitive Single(float value);
    static Primitive Double(double value);
    /// Any fixed-size type from its raw bits (TimeSpan and DateTime are 64-bit ticks).
    static Primitive FromBits(PrimitiveType type, uint64_t bits);

    PrimitiveType Type() const { return m_type; }
    uint64_t Bits() const { return m_bits; }

    /// The value when the type matches exactly, otherwise none.
    std::optional<bool> AsBoolean() const;
    std::optional<int32_t> AsInt32() const;
    std::optional<int64_t> AsInt64() const;
    std::optional<float> AsSingle() const;
    std::optional<double> AsDouble() const;

    bool operator==(const Primitive& other) const = default;

private:
    Primitive(PrimitiveType type, uint64_t bits) : m_type(type), m_bits(bits) {}
    PrimitiveType m_type = PrimitiveType::Int32;
    uint64_t m_bits = 0;
};
} // namespace Platform::Nrbf
