#pragma once
// Reads an [MS-NRBF] stream as written by a standard .NET binary serialiser, for the record
// kinds simple serialisable classes use: class records (with types, or by id), libraries,
// strings, boxed primitives, references, nulls and single-dimension primitive arrays.
//
// Bad input never crashes, throws or hangs: every count and length is checked against the
// bytes that remain before anything is allocated, nesting is capped, references must land on
// objects of the declared kind and may not form cycles. Other record kinds are refused with
// their name in the message.
#include "Platform/Storage/NrbfObject.h"
#include "Platform/Storage/Result.h"

#include <cstdint>
#include <span>

namespace Platform::Nrbf
{
/// Objects nested (inline or by reference) deeper than this are refused.
inline constexpr int MaxDepth = 64;

/// The root value of the stream (for a saved record, a class object).
Result<Value> Read(std::span<const uint8_t> bytes);

/// Reads a stream whose root is a class object and hands that object to `fromObject`
/// (returning Result<T>); a stream with another root is an error.
template <class T, class FromObject>
Result<T> ReadRecord(std::span<const uint8_t> bytes, FromObject&& fromObject)
{
    auto root = Read(bytes);
    if (!root)
        return Result<T>::Fail(root.Error());
    const ClassObject* object = root.Value().AsObject();
    if (!object)
        return Result<T>::Fail("the file holds no class object");
    return fromObject(*object);
}
} // namespace Platform::Nrbf
