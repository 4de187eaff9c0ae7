#include "Platform/Storage/NrbfTypes.h"

#include <cstring>

namespace Platform::Nrbf
{
// Returns string literals, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* NameOf(RecordType type)
{
    switch (type)
    {
    case RecordType::SerializationHeader:
        return "SerializationHeader";
    case RecordType::ClassWithId:
        return "ClassWithId";
    case RecordType::SystemClassWithMembers:
        return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
        return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
        return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
        return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
        return "BinaryObjectString";
    case RecordType::BinaryArray:
        return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
        return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
        return "MemberReference";
    case RecordType::ObjectNull:
        return "ObjectNull";
    case RecordType::MessageEnd:
        return "MessageEnd";
    case RecordType::BinaryLibrary:
        return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
        return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
        return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
        return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
        return "ArraySingleObject";
    case RecordType::ArraySingleString:
        return "ArraySingleString";
    case RecordType::MethodCall:
        return "MethodCall";
    case RecordType::MethodReturn:
        return "MethodReturn";
    }
    // Reached when a raw byte cast to the enum matches no enumerator, for example 18 to 20.
    // Without a default label, compilers can warn when a new enumerator has no case.
    return "unknown";
}

const char* NameOf(BinaryType type)
{
    switch (type)
    {
    case BinaryType::Primitive:
        return "Primitive";
    case BinaryType::String:
        return "String";
    case BinaryType::Object:
        return "Object";
    case BinaryType::SystemClass:
        return "SystemClass";
    case BinaryType::Class:
        return "Class";
    case BinaryType::ObjectArray:
        return "ObjectArray";
    case BinaryType::StringArray:
        return "StringArray";
    case BinaryType::PrimitiveArray:
        return "PrimitiveArray";
    }
    // The codes run from 0 to 7 without gaps, so only 8 and above end up here.
    return "unknown";
}

const char* NameOf(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    // Codes 0 and 4 lie inside the range but have no enumerator, so they end up here too.
    return "unknown";
}

int SizeOf(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    // Zero doubles as the "not supported" answer; callers must test for it before using the result
    // as a byte count.
    default:
        return 0;
    }
}

Primitive Primitive::Boolean(bool value)
{
    return {PrimitiveType::Boolean, value ? 1u : 0u};
}
Primitive Primitive::Byte(uint8_t value)
{
    return {PrimitiveType::Byte, value};
}
// The cast to the unsigned type of the same width comes first, so -1 is stored as 0xFF. Sign
// extension to 64 bits would set the upper 56 bits too, and the result would differ from the same
// value built by FromBits.
Primitive Primitive::SByte(int8_t value)
{
    return {PrimitiveType::SByte, static_cast<uint8_t>(value)};
}
Primitive Primitive::Int16(int16_t value)
{
    return {PrimitiveType::Int16, static_cast<uint16_t>(value)};
}
Primitive Primitive::UInt16(uint16_t value)
{
    return {PrimitiveType::UInt16, value};
}
Primitive Primitive::Int32(int32_t value)
{
    return {PrimitiveType::Int32, static_cast<uint32_t>(value)};
}
Primitive Primitive::UInt32(uint32_t value)
{
    return {PrimitiveType::UInt32, value};
}
Primitive Primitive::Int64(int64_t value)
{
    return {PrimitiveType::Int64, static_cast<uint64_t>(value)};
}
Primitive Primitive::UInt64(uint64_t value)
{
    return {PrimitiveType::UInt64, value};
}

// Copies the bit pattern instead of converting the number: 1.0f is stored as 0x3F800000, not as 1.
// Equality therefore works on bits, so 0.0f and -0.0f differ while a NaN equals an identical NaN.
Primitive Primitive::Single(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {PrimitiveType::Single, bits};
}

Primitive Primitive::Double(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {PrimitiveType::Double, bits};
}

// Clears the bits above the type's width: Int16 with 0x12345 keeps 0x2345. Eight-byte types skip
// the mask because shifting a 64-bit value by 64 is undefined, and types of size 0 keep their bits
// unchanged.
Primitive Primitive::FromBits(PrimitiveType type, uint64_t bits)
{
    const int size = SizeOf(type);
    if (size > 0 && size < 8)
        bits &= (uint64_t(1) << (8 * size)) - 1;
    return {type, bits};
}

// Any nonzero bits count as true, so a Boolean built by FromBits from 2 reads as true.
std::optional<bool> Primitive::AsBoolean() const
{
    if (m_type != PrimitiveType::Boolean)
        return std::nullopt;
    return m_bits != 0;
}

// Narrowing to 32 unsigned bits before the signed cast brings the sign back: 0xFFFFFFFF becomes
// -1, not 4294967295.
std::optional<int32_t> Primitive::AsInt32() const
{
    if (m_type != PrimitiveType::Int32)
        return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(m_bits));
}

std::optional<int64_t> Primitive::AsInt64() const
{
    if (m_type != PrimitiveType::Int64)
        return std::nullopt;
    return static_cast<int64_t>(m_bits);
}

std::optional<float> Primitive::AsSingle() const
{
    if (m_type != PrimitiveType::Single)
        return std::nullopt;
    // The copy starts from a 32-bit local because taking four bytes straight from the 64-bit field
    // would pick the wrong half on a big-endian machine.
    const uint32_t bits = static_cast<uint32_t>(m_bits);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<double> Primitive::AsDouble() const
{
    if (m_type != PrimitiveType::Double)
        return std::nullopt;
    double value = 0;
    std::memcpy(&value, &m_bits, sizeof value);
    return value;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
} // namespace Platform::Nrbf
