/*
 * Parses an [MS-NRBF] byte stream into a Value in two passes. The first walks the records in order
 * and files each object under its id, keeping links to other objects as bare ids, since a
 * reference may come before the object it names. The second starts at the header's root id and
 * turns those ids into shared objects, checking each against the member's declared type. The first
 * error is kept in one string, which stops both passes and becomes the failed Result.
 */
#include "Platform/Storage/NrbfReader.h"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace Platform::Nrbf
{
namespace
{
// The layout given by a class record, shared with the later objects that reuse it through
// ClassWithId. names and types run in parallel, so index i is the same member in both.
struct Metadata
{
    std::string className;
    // Stays empty for a SystemClassWithMembersAndTypes record, which carries no library id.
    std::string library;
    std::vector<std::string> names;
    std::vector<MemberType> types;
};
using MetadataPtr = std::shared_ptr<const Metadata>;

// A member value before references are resolved.
struct RawValue
{
    // The kind decides which field counts: primitive for Primitive, id for Reference, neither for
    // Null.
    enum class Kind
    {
        Null,
        Primitive,
        Reference
    };
    Kind kind = Kind::Null;
    Primitive primitive;
    int32_t id = 0;
};

// An object as read, with values[i] belonging to names[i] and types[i] of its layout. Define
// stores it only while no error is set, so a stored one has a value for each member.
struct RawClass
{
    MetadataPtr meta;
    std::vector<RawValue> values;
};

using RawObject = std::variant<RawClass, std::string, PrimitiveArrayPtr>;

// Tells whether a resolved reference fits the declared member type. arrayType matters only for
// PrimitiveArray, where a member declared as an Int32 array refuses a Boolean array. For the two
// class types it is enough that the value is a class object; the names are not compared.
bool Accepts(BinaryType declared, const Value& value, PrimitiveType arrayType)
{
    if (value.IsNull())
        return true;
    switch (declared)
    {
    case BinaryType::Object:
        return true;
    case BinaryType::String:
        return value.AsString() != nullptr;
    case BinaryType::SystemClass:
    case BinaryType::Class:
        return value.AsObject() != nullptr;
    case BinaryType::PrimitiveArray:
        return value.AsArray() && value.AsArray()->elementType == arrayType;
    // The other declared types take no reference. A null member of such a type can still load,
    // because nulls are not passed through this check.
    default:
        return false;
    }
}

// Serves the error text for a value that Accepts refused. Accepts lets null through, so the last
// line is reached for primitives only.
const char* KindName(const Value& value)
{
    if (value.AsString())
        return "string";
    if (value.AsObject())
        return "class object";
    if (value.AsArray())
        return "primitive array";
    return "primitive";
}

// Holds the cursor, the first error and the tables the two passes share. m_error is also the stop
// flag: once it is set, reads return zero or empty values without moving the cursor. A method may
// therefore read several fields in a row and test Ok() once, but it must do so before it acts on
// them. Nothing is reset, so one parser serves one Run.
class Parser
{
public:
    explicit Parser(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    Result<Value> Run()
    {
        int32_t rootId = ReadHeader();
        ReadTopLevel();
        if (!Ok())
            return Result<Value>::Fail(m_error);
        // Resolving has to wait for the whole first pass, because the root or a member may name an
        // object that comes late in the stream.
        Value root = Resolve(rootId, 0);
        if (!Ok())
            return Result<Value>::Fail(m_error);
        return Result<Value>::Ok(std::move(root));
    }

private:
    // --- bytes -------------------------------------------------------------------------
    bool Ok() const { return m_error.empty(); }
    size_t Remaining() const { return m_bytes.size() - m_pos; }

    // Keeps the first error, as later ones may only follow from it. The position is that of the
    // cursor, which has already passed the bytes read: a bad record kind at byte 17 is reported at
    // byte 18, while a truncated field is reported at its start.
    void Fail(const std::string& message)
    {
        if (m_error.empty())
            m_error = message + " at byte " + std::to_string(m_pos);
    }
    // Leaves out the byte position, since the cursor has passed the records by the time references
    // are resolved.
    void FailResolving(const std::string& message)
    {
        if (m_error.empty())
            m_error = message;
    }

    bool Need(size_t count, const char* what)
    {
        if (!Ok())
            return false;
        // Compares with the bytes left instead of adding count to m_pos, so a huge count cannot
        // wrap around.
        if (Remaining() < count)
        {
            Fail(std::string("truncated: expected ") + what);
            return false;
        }
        return true;
    }

    // Reads a little-endian number by shifts, so the byte order of the machine does not matter:
    // the bytes 2C 01 give 0x2C + 0x01 * 256 = 300. count must not exceed 8, the width of the
    // result.
    uint64_t Bits(size_t count, const char* what)
    {
        if (!Need(count, what))
            return 0;
        uint64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value |= uint64_t(m_bytes[m_pos + i]) << (8 * i);
        m_pos += count;
        return value;
    }

    uint8_t U8(const char* what) { return static_cast<uint8_t>(Bits(1, what)); }
    // The bits are kept, so FF FF FF FF reads as -1. Counts and lengths can thus be negative and
    // are tested for it where they are used.
    int32_t I32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4, what))); }

    std::string LengthPrefixed(const char* what)
    {
        // 7 bits per byte, low first, at most 5 bytes, never above 2^31 - 1.
        uint32_t length = 0;
        for (int i = 0;; ++i)
        {
            const uint8_t b = U8(what);
            if (!Ok())
                return {};
            // The fifth byte supplies bits 28 to 30 only. A value of at most 0x07 also has its
            // continuation bit clear, so the loop ends here at the latest.
            if (i == 4 && b > 0x07)
            {
                Fail(std::string("bad length of ") + what);
                return {};
            }
            // The bytes AC 02 give 0x2C | (0x02 << 7) = 44 + 256 = 300; the clear top bit of 02
            // ends the number.
            length |= uint32_t(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0)
                break;
        }
        // Tested before the string is built, so a corrupt length cannot cause a huge allocation or
        // a read past the end.
        if (length > Remaining())
        {
            Fail(std::string("truncated: ") + what + " of " + std::to_string(length) + " bytes with " +
                 std::to_string(Remaining()) + " left");
            return {};
        }
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
        m_pos += length;
        return text;
    }

    Primitive ReadPrimitive(PrimitiveType type)
    {
        const int size = SizeOf(type);
        if (size == 0)
        {
            Fail(std::string("unsupported primitive type ") + NameOf(type) + " (" +
                 std::to_string(int(type)) + ")");
            return {};
        }
        const uint64_t bits = Bits(size_t(size), NameOf(type));
        // A Boolean takes a whole byte, of which only the values 0 and 1 are accepted. The value
        // returned after the error does not matter, as the parse stops.
        if (type == PrimitiveType::Boolean && bits > 1)
            Fail("invalid Boolean value " + std::to_string(bits));
        return Primitive::FromBits(type, bits);
    }

    PrimitiveType ReadPrimitiveType(const char* what)
    {
        const auto type = static_cast<PrimitiveType>(U8(what));
        // Refusing the type where it is declared reports it even if no value follows, as with an
        // empty array. It also ensures that the element size an array length is divided by is not
        // zero.
        if (Ok() && SizeOf(type) == 0)
            Fail(std::string("unsupported primitive type ") + NameOf(type) + " (" +
                 std::to_string(int(type)) + ") in " + what);
        return type;
    }

    // --- records -----------------------------------------------------------------------
    int32_t ReadHeader()
    {
        const uint8_t kind = U8("the serialisation header");
        if (Ok() && kind != uint8_t(RecordType::SerializationHeader))
        {
            Fail("not an NRBF stream: the first record is " + std::string(NameOf(RecordType(kind))) + " (" +
                 std::to_string(kind) + ")");
            return 0;
        }
        const int32_t rootId = I32("the root id");
        // Read only to move the cursor on to the version; the value is not used.
        I32("the header id");
        const int32_t major = I32("the major version");
        const int32_t minor = I32("the minor version");
        if (Ok() && (major != 1 || minor != 0))
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        return rootId;
    }

    void ReadTopLevel()
    {
        // MessageEnd is the one way out without an error: if the bytes run out first, U8 fails.
        // The ids returned by ReadObjectRecord can be dropped here, because Define has already
        // filed the objects.
        while (Ok())
        {
            const uint8_t kind = U8("a record or MessageEnd");
            if (!Ok())
                return;
            switch (RecordType(kind))
            {
            case RecordType::MessageEnd:
                return;
            case RecordType::BinaryLibrary:
                ReadLibrary();
                break;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySinglePrimitive:
                ReadObjectRecord(RecordType(kind), 0);
                break;
            default:
                FailUnexpected(kind, "at the top level");
                return;
            }
        }
    }

    void FailUnexpected(uint8_t kind, const char* where)
    {
        const char* name = NameOf(RecordType(kind));
        // NameOf answers "unknown" for a number that is no record kind. The message then gives the
        // bare number, and otherwise the name with the number in brackets.
        const bool known = std::string(name) != "unknown";
        Fail(std::string(known ? "unsupported record " : "unknown record kind ") + (known ? name : "") +
             (known ? " (" : "") + std::to_string(kind) + (known ? ")" : "") + " " + where);
    }

    void ReadLibrary()
    {
        const int32_t id = I32("a library id");
        std::string name = LengthPrefixed("a library name");
        if (Ok() && !m_libraries.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " defined twice");
    }

    // Looks the id up at once, so a library record has to come before the class or member type
    // that names it.
    std::string LibraryName(int32_t id)
    {
        auto it = m_libraries.find(id);
        if (it == m_libraries.end())
        {
            Fail("unknown library id " + std::to_string(id));
            return {};
        }
        return it->second;
    }

    // Files a finished object for the second pass. After an error it does nothing, so a half-read
    // object is never stored. An id used twice is an error, since references to it would be
    // ambiguous.
    void Define(int32_t id, RawObject object)
    {
        if (Ok() && !m_objects.emplace(id, std::move(object)).second)
            Fail("object id " + std::to_string(id) + " defined twice");
    }

    // Returns the id of the object the record defines.
    int32_t ReadObjectRecord(RecordType kind, int depth)
    {
        // ReadObjectRecord and ReadMemberValues call each other once per inline object, so this
        // limit bounds the call stack.
        if (depth > MaxDepth)
        {
            Fail("objects nested deeper than " + std::to_string(MaxDepth));
            return 0;
        }
        switch (kind)
        {
        case RecordType::ClassWithId:
        {
            const int32_t id = I32("an object id");
            const int32_t metadataId = I32("a metadata id");
            if (!Ok())
                return 0;
            // The metadata id is the object id of a class record read earlier, whose names and
            // types are used again here. Only the values follow in the stream.
            auto it = m_metadata.find(metadataId);
            if (it == m_metadata.end())
            {
                Fail("ClassWithId refers to object " + std::to_string(metadataId) +
                     ", which has no class record");
                return 0;
            }
            MetadataPtr meta = it->second;
            RawClass raw{meta, {}};
            ReadMemberValues(*meta, raw.values, depth);
            Define(id, std::move(raw));
            return id;
        }
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        {
            auto meta = std::make_shared<Metadata>();
            const int32_t id = I32("an object id");
            meta->className = LengthPrefixed("a class name");
            const int32_t count = I32("a member count");
            if (!Ok())
                return 0;
            // Every member takes at least a name length and a type byte.
            if (count < 0)
            {
                Fail("negative member count " + std::to_string(count) + " of class " +
                     Quoted(meta->className));
                return 0;
            }
            if (size_t(count) > Remaining() / 2)
            {
                Fail("truncated: member count " + std::to_string(count) + " of class " +
                     Quoted(meta->className) + " with " + std::to_string(Remaining()) + " bytes left");
                return 0;
            }
            // The checks above keep the count from being negative and the reservation in
            // proportion to the input: with 10 bytes left, at most 5 members are accepted.
            meta->names.reserve(size_t(count));
            for (int32_t i = 0; i < count && Ok(); ++i)
                meta->names.push_back(LengthPrefixed("a member name"));
            // Also called after a name failed to read, when names is too short. Its loops test
            // Ok() first and so never index the missing names.
            ReadMemberTypes(*meta, size_t(count));
            if (kind == RecordType::ClassWithMembersAndTypes)
                meta->library = LibraryName(I32("a library id"));
            if (!Ok())
                return 0;
            // Registered before the members are read, so that an inline member can be a
            // ClassWithId of this same class, such as a node that holds the next node.
            m_metadata.emplace(id, meta);
            RawClass raw{meta, {}};
            ReadMemberValues(*meta, raw.values, depth);
            Define(id, std::move(raw));
            return id;
        }
        case RecordType::BinaryObjectString:
        {
            const int32_t id = I32("an object id");
            std::string text = LengthPrefixed("a string");
            Define(id, std::move(text));
            return id;
        }
        case RecordType::ArraySinglePrimitive:
        {
            const int32_t id = I32("an object id");
            const int32_t length = I32("an array length");
            const PrimitiveType type = ReadPrimitiveType("an array element type");
            if (!Ok())
                return 0;
            const size_t size = size_t(SizeOf(type));
            if (length < 0)
            {
                Fail("negative array length " + std::to_string(length));
                return 0;
            }
            // Dividing avoids an overflow of length times size. With 10 bytes left and 4-byte
            // elements, 10 / 4 = 2 is the longest length accepted.
            if (size_t(length) > Remaining() / size)
            {
                Fail("truncated: array length " + std::to_string(length) + " of " + NameOf(type) + " with " +
                     std::to_string(Remaining()) + " bytes left");
                return 0;
            }
            auto array = std::make_shared<PrimitiveArray>();
            array->elementType = type;
            array->elements.reserve(size_t(length));
            for (int32_t i = 0; i < length && Ok(); ++i)
                array->elements.push_back(ReadPrimitive(type));
            Define(id, PrimitiveArrayPtr(std::move(array)));
            return id;
        }
        default:
            FailUnexpected(uint8_t(kind), "where an object was expected");
            return 0;
        }
    }

    // The stream lists the type bytes of all members first and then the details of those that need
    // some, hence the two loops. For a Primitive, a String and a Class member that is three type
    // bytes, then a primitive type, nothing for the String, and a class name with a library id.
    void ReadMemberTypes(Metadata& meta, size_t count)
    {
        std::vector<BinaryType> kinds;
        kinds.reserve(count);
        for (size_t i = 0; i < count && Ok(); ++i)
        {
            const uint8_t b = U8("a member type");
            // The test relies on PrimitiveArray having the highest number of the known member
            // types.
            if (Ok() && b > uint8_t(BinaryType::PrimitiveArray))
                Fail("unknown member type " + std::to_string(b) + " of member " + Quoted(meta.names[i]));
            kinds.push_back(BinaryType(b));
        }
        meta.types.reserve(count);
        for (size_t i = 0; i < count && Ok(); ++i)
        {
            MemberType type;
            type.binaryType = kinds[i];
            // Replaces the default Int32, so types without a primitive type carry Null, as those
            // made by MemberType::String() do.
            type.primitiveType = PrimitiveType::Null;
            switch (kinds[i])
            {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitiveType = ReadPrimitiveType("a member's primitive type");
                break;
            case BinaryType::SystemClass:
                type.className = LengthPrefixed("a member's class name");
                break;
            case BinaryType::Class:
                type.className = LengthPrefixed("a member's class name");
                type.library = LibraryName(I32("a member's library id"));
                break;
            default:
                break;
            }
            meta.types.push_back(std::move(type));
        }
    }

    void ReadMemberValues(const Metadata& meta, std::vector<RawValue>& values, int depth)
    {
        const size_t count = meta.types.size();
        values.reserve(count);
        // The size of values is the index of the next member to fill. The loop counts values and
        // not records, because a run of nulls fills several members and a library record fills
        // none.
        while (values.size() < count && Ok())
        {
            const size_t i = values.size();
            const MemberType& type = meta.types[i];
            const std::string& name = meta.names[i];
            // A declared primitive has no record byte before it: its raw bytes follow directly, so
            // this has to be settled before a record kind is read.
            if (type.binaryType == BinaryType::Primitive)
            {
                values.push_back({RawValue::Kind::Primitive, ReadPrimitive(type.primitiveType), 0});
                continue;
            }
            const uint8_t kind = U8("a member value record");
            if (!Ok())
                return;
            switch (RecordType(kind))
            {
            case RecordType::ObjectNull:
                values.push_back({});
                break;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
            {
                const int64_t nulls = RecordType(kind) == RecordType::ObjectNullMultiple256
                                          ? int64_t(U8("a null count"))
                                          : int64_t(I32("a null count"));
                if (!Ok())
                    return;
                // A run must fill at least one member and stay inside the class: with 5 members
                // and i at 3, it may cover 1 or 2. The sign is tested first, so the cast sees only
                // positive counts.
                if (nulls < 1 || uint64_t(nulls) > count - i)
                {
                    Fail("null count " + std::to_string(nulls) + " exceeds the members left in class " +
                         Quoted(meta.className));
                    return;
                }
                for (int64_t n = 0; n < nulls; ++n)
                {
                    // The member at i is known not to be primitive, but the run may reach a later
                    // one that is, and a primitive cannot be null.
                    if (meta.types[values.size()].binaryType == BinaryType::Primitive)
                    {
                        Fail("null for the primitive member " + Quoted(meta.names[values.size()]));
                        return;
                    }
                    values.push_back({});
                }
                break;
            }
            case RecordType::MemberReference:
            {
                // The id is not looked up yet, as its object may come later or still be in the
                // middle of being read. Resolve reports ids that are missing or form a cycle.
                const int32_t id = I32("a reference id");
                values.push_back({RawValue::Kind::Reference, {}, id});
                break;
            }
            case RecordType::MemberPrimitiveTyped:
            {
                // Only a member declared Object leaves its type open, so only there does the value
                // bring its own type byte.
                if (type.binaryType != BinaryType::Object)
                {
                    Fail("boxed primitive for member " + Quoted(name) + " declared " +
                         NameOf(type.binaryType));
                    return;
                }
                const PrimitiveType boxed = ReadPrimitiveType("a boxed primitive type");
                values.push_back({RawValue::Kind::Primitive, ReadPrimitive(boxed), 0});
                break;
            }
            case RecordType::BinaryLibrary:
                // Adds no value, so the next round reads another record for the same member.
                ReadLibrary();
                break; // precedes an inline class record
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::ArraySinglePrimitive:
            {
                // An inline object is filed under its own id like one at the top level, so other
                // members can refer to it as well. The member keeps just the id. The 0 returned
                // after an error is never resolved.
                const int32_t id = ReadObjectRecord(RecordType(kind), depth + 1);
                values.push_back({RawValue::Kind::Reference, {}, id});
                break;
            }
            default:
                FailUnexpected(kind, ("as the value of member " + Quoted(name)).c_str());
                return;
            }
        }
    }

    // --- references --------------------------------------------------------------------
    Value Resolve(int32_t id, int depth)
    {
        if (!Ok())
            return {};
        // Reading limits only inline nesting. Top-level objects that refer to one another, 1 to 2
        // to 3 and so on, can form a longer chain, and each link is one more recursive call here.
        if (depth > MaxDepth)
        {
            FailResolving("objects nested deeper than " + std::to_string(MaxDepth));
            return {};
        }
        // An id met again gets the same shared object, which preserves identity and spares
        // building a shared branch once per reference.
        if (auto done = m_resolved.find(id); done != m_resolved.end())
            return done->second;
        // The id belongs to an object whose members are still being resolved further up the call
        // chain. If 1 holds 2 and 2 holds 1, the calls run 1, 2, 1, and the third stops here
        // instead of recursing on.
        if (m_visiting.count(id))
        {
            FailResolving("cycle of references through object " + std::to_string(id));
            return {};
        }
        auto it = m_objects.find(id);
        // This also catches a root id in the header that no record defined.
        if (it == m_objects.end())
        {
            FailResolving("reference to object " + std::to_string(id) + ", which the stream does not hold");
            return {};
        }

        Value result;
        if (const auto* text = std::get_if<std::string>(&it->second))
            result = Value(*text);
        else if (const auto* array = std::get_if<PrimitiveArrayPtr>(&it->second))
            result = Value(*array);
        else
        {
            const RawClass& raw = std::get<RawClass>(it->second);
            // Only class objects need this mark, since strings and primitive arrays lead to no
            // further object. It must be set before the loop below starts to recurse.
            m_visiting.insert(id);
            auto object = std::make_shared<ClassObject>();
            object->className = raw.meta->className;
            object->library = raw.meta->library;
            object->members.reserve(raw.values.size());
            for (size_t i = 0; i < raw.values.size() && Ok(); ++i)
            {
                const RawValue& rv = raw.values[i];
                const MemberType& type = raw.meta->types[i];
                Member member{raw.meta->names[i], type, {}};
                // Primitives need no type check: each was read by its declared type or boxed into
                // an Object member. A Null matches neither branch and leaves the member's value
                // empty.
                if (rv.kind == RawValue::Kind::Primitive)
                    member.value = Value(rv.primitive);
                else if (rv.kind == RawValue::Kind::Reference)
                {
                    member.value = Resolve(rv.id, depth + 1);
                    // After a failed Resolve the value is an empty placeholder, so it is judged
                    // only while there is no error.
                    if (Ok() && !Accepts(type.binaryType, member.value, type.primitiveType))
                        FailResolving("member " + Quoted(member.name) + " of class " +
                                      Quoted(object->className) + " holds a " + KindName(member.value) +
                                      " where " + NameOf(type.binaryType) + " is declared");
                }
                object->members.push_back(std::move(member));
            }
            m_visiting.erase(id);
            // From here on the object is shared as const, so its members have to be complete by
            // now.
            result = Value(ClassObjectPtr(std::move(object)));
        }
        // A result cut short by an error is not kept for reuse; Run drops it and returns the
        // message.
        if (Ok())
            m_resolved.emplace(id, result);
        return result;
    }

    // A view only, so the caller's bytes must outlive the parser.
    std::span<const uint8_t> m_bytes;
    // Never exceeds the size of m_bytes, because each advance is checked first; otherwise the
    // subtraction in Remaining() would wrap around.
    size_t m_pos = 0;
    std::string m_error;
    std::map<int32_t, std::string> m_libraries;
    std::map<int32_t, RawObject> m_objects;
    // Keyed by the object id of the class record that brought the layout.
    std::map<int32_t, MetadataPtr> m_metadata;
    std::map<int32_t, Value> m_resolved;
    // The ids on the current path of Resolve calls, as opposed to m_resolved, which holds the
    // finished ones.
    std::set<int32_t> m_visiting;
};
} // namespace

// The result holds copies of the strings and numbers, so it stays valid after the bytes are gone.
Result<Value> Read(std::span<const uint8_t> bytes)
{
    return Parser(bytes).Run();
}
} // namespace Platform::Nrbf
