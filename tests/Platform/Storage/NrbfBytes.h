/*
 * Each call appends raw bytes to one buffer and returns the builder, so a stream reads as a chain
 * of records in file order. Nothing is checked, which lets tests write malformed streams as easily
 * as valid ones.
 */
#pragma once
// Builds NRBF byte streams by hand for the reader's tests.
#include <cstdint>
#include <string>
#include <vector>

class NrbfBytes
{
public:
    NrbfBytes& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    NrbfBytes& I32(int32_t v)
    {
        // Least significant byte first; the unsigned cast makes the shift well defined for
        // negatives. 258 gives 02 01 00 00 and -1 gives four FF bytes.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    NrbfBytes& Str(const std::string& s)
    {
        size_t n = s.size();
        // The length goes first, seven bits per byte with the low group leading and the top bit
        // meaning "more follows": 300 gives AC 02. The loop runs at least once, so an empty string
        // still writes its zero length.
        do
        {
            uint8_t b = uint8_t(n & 0x7F);
            n >>= 7;
            bytes.push_back(n ? uint8_t(b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Record 0, the root id, a header id of -1, then format version 1.0.
    NrbfBytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    NrbfBytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    /// ClassWithMembersAndTypes with Int32 members only, values to follow.
    NrbfBytes& IntClass(int32_t id, const std::string& name, const std::vector<std::string>& members,
                        int32_t library)
    {
        U8(5).I32(id).Str(name).I32(int32_t(members.size()));
        for (const auto& m : members)
            Str(m);
        // All the member type bytes come first (0, primitive), then all the primitive types (8,
        // Int32), and the library id last; the two loops cannot be merged. The caller must append
        // one I32 per member in the same order.
        for (size_t i = 0; i < members.size(); ++i)
            U8(0);
        for (size_t i = 0; i < members.size(); ++i)
            U8(8);
        return I32(library);
    }
    NrbfBytes& End() { return U8(11); }

    std::vector<uint8_t> bytes;
};
