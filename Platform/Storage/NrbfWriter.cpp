#include "Platform/Storage/NrbfWriter.h"

#include <deque>
#include <limits>
#include <map>
#include <string>

namespace Platform::Nrbf
{
namespace
{
// Serves one stream only: ids, libraries and class layouts gathered during a run are not reset,
// and the output buffer is moved out at the end.
class Emitter
{
public:
    Result<std::vector<uint8_t>> Run(const ClassObjectPtr& root)
    {
        using R = Result<std::vector<uint8_t>>;
        if (!root)
            return R::Fail("cannot write a null root object");
        // The root takes its id before anything else, so it gets 1, and a member pointing back to
        // the root finds that id.
        const int32_t rootId = IdFor(root.get());
        U8(uint8_t(RecordType::SerializationHeader));
        // After the root id come the header id, -1, and the format version as major 1 and minor 0.
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        m_queue.push_back({rootId, Value(root)});
        while (!m_queue.empty() && m_error.empty())
        {
            // The entry is copied because pop_front destroys the original, and WriteClass may push
            // new entries while this one is in use.
            auto [id, value] = m_queue.front();
            m_queue.pop_front();
            if (const ClassObject* object = value.AsObject())
                WriteClass(id, *object);
            else if (const PrimitiveArray* array = value.AsArray())
                WriteArray(id, *array);
        }
        if (!m_error.empty())
            return R::Fail(m_error);
        // Reached only without an error, so a partly written stream is not handed out.
        U8(uint8_t(RecordType::MessageEnd));
        return R::Ok(std::move(m_out));
    }

private:
    // Only records the message; the caller must return by itself. Later messages are dropped
    // because they may just follow from the first.
    void Fail(const std::string& message)
    {
        if (m_error.empty())
            m_error = message;
    }

    void U8(uint8_t value) { m_out.push_back(value); }
    // Writes the lowest byte first whatever the machine's byte order: 0x0102 with size 2 gives 02
    // 01.
    void Bits(uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            m_out.push_back(uint8_t(value >> (8 * i)));
    }
    void I32(int32_t value) { Bits(static_cast<uint32_t>(value), 4); }

    // The length counts bytes, not characters, and is written in groups of seven bits, lowest
    // first, with the high bit set while more follow. A length of 300 gives AC 02. The do-while
    // makes an empty string still write its single 0 byte.
    void LengthPrefixed(const std::string& text)
    {
        if (text.size() > size_t(std::numeric_limits<int32_t>::max()))
        {
            Fail("string too long to write");
            return;
        }
        size_t length = text.size();
        do
        {
            uint8_t b = uint8_t(length & 0x7F);
            length >>= 7;
            U8(length ? uint8_t(b | 0x80) : b);
        } while (length);
        m_out.insert(m_out.end(), text.begin(), text.end());
    }

    int32_t NextId()
    {
        if (m_nextId == std::numeric_limits<int32_t>::max())
            Fail("too many objects");
        return m_nextId++;
    }

    // The key is the address, not the content, so two equal objects at different addresses get
    // separate ids. emplace leaves an existing entry alone; the 0 is a placeholder, replaced at
    // once for a new one.
    int32_t IdFor(const void* identity)
    {
        auto [it, added] = m_ids.emplace(identity, 0);
        if (added)
            it->second = NextId();
        return it->second;
    }

    // Writes a whole record on first use of a name, so it must be called between records, not once
    // a class record has begun.
    void EnsureLibrary(const std::string& name)
    {
        if (m_libraries.count(name))
            return;
        const int32_t id = NextId();
        m_libraries.emplace(name, id);
        U8(uint8_t(RecordType::BinaryLibrary));
        I32(id);
        LengthPrefixed(name);
    }

    // Two objects share a key when class, library, member names, order and declared types all
    // agree. The zero separators keep the names "ab", "c" apart from "a", "bc". Values are left
    // out because they don't affect the layout.
    static std::string MetadataKey(const ClassObject& object)
    {
        std::string key = object.className + '\0' + object.library + '\0';
        for (const auto& m : object.members)
            key += m.name + '\0' + char(m.type.binaryType) + char(m.type.primitiveType) + m.type.className +
                   '\0' + m.type.library + '\0';
        return key;
    }

    void WriteClass(int32_t id, const ClassObject& object)
    {
        if (object.members.size() > size_t(std::numeric_limits<int32_t>::max()))
        {
            Fail("class " + Quoted(object.className) + " has too many members");
            return;
        }
        if (!object.library.empty())
            EnsureLibrary(object.library);
        // All checks and library records come before the first byte of the class record. The later
        // m_libraries.at calls depend on this loop having registered each name.
        for (const auto& member : object.members)
        {
            const MemberType& type = member.type;
            if (type.binaryType == BinaryType::Class)
            {
                if (type.library.empty())
                {
                    Fail("member " + Quoted(member.name) + " is of a Class type without a library");
                    return;
                }
                EnsureLibrary(type.library);
            }
            if ((type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::PrimitiveArray) &&
                SizeOf(type.primitiveType) == 0)
            {
                Fail("member " + Quoted(member.name) + " has the unsupported primitive type " +
                     NameOf(type.primitiveType));
                return;
            }
            if (type.binaryType > BinaryType::PrimitiveArray)
            {
                Fail("member " + Quoted(member.name) + " has an unknown member type");
                return;
            }
        }

        // The first object of a layout registers its id as the layout's id. If object 1 was
        // written in full and object 2 has the same layout, object 2 gets ClassWithId, 2, 1 and
        // then just its values.
        auto [known, added] = m_metadata.emplace(MetadataKey(object), id);
        if (!added)
        {
            U8(uint8_t(RecordType::ClassWithId));
            I32(id);
            I32(known->second);
        }
        else
        {
            U8(uint8_t(object.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                              : RecordType::ClassWithMembersAndTypes));
            I32(id);
            LengthPrefixed(object.className);
            I32(int32_t(object.members.size()));
            for (const auto& member : object.members)
                LengthPrefixed(member.name);
            // Names, type codes and extra type details are three separate runs over the members,
            // so they can't be merged into one loop.
            for (const auto& member : object.members)
                U8(uint8_t(member.type.binaryType));
            for (const auto& member : object.members)
            {
                const MemberType& type = member.type;
                switch (type.binaryType)
                {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    U8(uint8_t(type.primitiveType));
                    break;
                case BinaryType::SystemClass:
                    LengthPrefixed(type.className);
                    break;
                case BinaryType::Class:
                    LengthPrefixed(type.className);
                    I32(m_libraries.at(type.library));
                    break;
                // String, Object, ObjectArray and StringArray are fully described by their type
                // code and add nothing here.
                default:
                    break;
                }
            }
            if (!object.library.empty())
                I32(m_libraries.at(object.library));
        }
        // Values carry no names, so their order must match the member order of the layout,
        // including one written earlier by another object.
        for (const auto& member : object.members)
            WriteValue(object, member);
    }

    void WriteValue(const ClassObject& owner, const Member& member)
    {
        const MemberType& type = member.type;
        const Value& value = member.value;
        auto mismatch = [&](const char* kind)
        {
            Fail("member " + Quoted(member.name) + " of class " + Quoted(owner.className) + " holds " + kind +
                 " where " + NameOf(type.binaryType) + " is declared");
        };
        // The value goes out as bare bytes with no record or type code, so its type must equal the
        // declared one exactly. There is also no way to mark a null here, which is why this comes
        // before the null check.
        if (type.binaryType == BinaryType::Primitive)
        {
            const Primitive* p = value.AsPrimitive();
            if (!p || p->Type() != type.primitiveType)
                return mismatch(p ? "a primitive of another type" : "a non-primitive");
            Bits(p->Bits(), SizeOf(p->Type()));
            return;
        }
        if (value.IsNull())
        {
            U8(uint8_t(RecordType::ObjectNull));
            return;
        }
        if (const Primitive* p = value.AsPrimitive())
        {
            // Only an Object member can hold a boxed primitive, and the record then carries the
            // type code that the declaration lacks.
            if (type.binaryType != BinaryType::Object)
                return mismatch("a primitive");
            if (SizeOf(p->Type()) == 0)
                return mismatch("an unsupported primitive");
            U8(uint8_t(RecordType::MemberPrimitiveTyped));
            U8(uint8_t(p->Type()));
            Bits(p->Bits(), SizeOf(p->Type()));
            return;
        }
        if (const std::string* text = value.AsString())
        {
            if (type.binaryType != BinaryType::String && type.binaryType != BinaryType::Object)
                return mismatch("a string");
            U8(uint8_t(RecordType::BinaryObjectString));
            // The id is used up but not remembered, so the same text in two members is written
            // twice under two ids.
            I32(NextId());
            LengthPrefixed(*text);
            return;
        }
        const void* identity = nullptr;
        if (const auto* object = value.ObjectPointer())
        {
            if (type.binaryType != BinaryType::Object && type.binaryType != BinaryType::SystemClass &&
                type.binaryType != BinaryType::Class)
                return mismatch("a class object");
            identity = object->get();
        }
        else if (const auto* array = value.ArrayPointer())
        {
            // An Int32 array fits a member declared Object or PrimitiveArray of Int32. ObjectArray
            // and StringArray members accept none of the value kinds handled here, so only null
            // gets through for them.
            const bool fits =
                type.binaryType == BinaryType::Object || (type.binaryType == BinaryType::PrimitiveArray &&
                                                          (*array)->elementType == type.primitiveType);
            if (!fits)
                return mismatch("a primitive array");
            identity = array->get();
        }
        // Must be read before IdFor, which adds the entry. An object whose member points to itself
        // is already known, so it gets a reference and is not queued again.
        const bool seen = m_ids.count(identity) != 0;
        const int32_t id = IdFor(identity);
        // Queuing instead of recursing keeps the call stack flat, even for a very long linked
        // chain.
        if (!seen)
            m_queue.push_back({id, value});
        U8(uint8_t(RecordType::MemberReference));
        I32(id);
    }

    // Elements are packed without type codes, so each must have the declared type. Three Int16
    // values take 16 bytes: 1 record code, 4 for the id, 4 for the count, 1 type code and 6 of
    // data.
    void WriteArray(int32_t id, const PrimitiveArray& array)
    {
        const int size = SizeOf(array.elementType);
        if (size == 0)
            return Fail(std::string("cannot write an array of ") + NameOf(array.elementType));
        if (array.elements.size() > size_t(std::numeric_limits<int32_t>::max()))
            return Fail("array too long to write");
        U8(uint8_t(RecordType::ArraySinglePrimitive));
        I32(id);
        I32(int32_t(array.elements.size()));
        U8(uint8_t(array.elementType));
        for (const Primitive& element : array.elements)
        {
            if (element.Type() != array.elementType)
                return Fail(std::string("an array of ") + NameOf(array.elementType) + " holds a " +
                            NameOf(element.Type()));
            Bits(element.Bits(), size);
        }
    }

    std::vector<uint8_t> m_out;
    // Empty means no failure so far, so every message passed to Fail must have text.
    std::string m_error;
    // One counter numbers objects, arrays, strings and libraries alike, so their ids don't
    // collide.
    int32_t m_nextId = 1;
    std::map<const void*, int32_t> m_ids;
    std::map<std::string, int32_t> m_libraries;
    std::map<std::string, int32_t> m_metadata;
    // Entries already have their ids, since references to them may be written before their
    // records.
    std::deque<std::pair<int32_t, Value>> m_queue;
};
} // namespace

// A fresh Emitter for each call keeps ids and layouts from leaking between streams.
Result<std::vector<uint8_t>> Write(const ClassObjectPtr& root)
{
    return Emitter().Run(root);
}
} // namespace Platform::Nrbf
