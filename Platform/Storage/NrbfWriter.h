#pragma once
// Writes an object graph as a standard .NET binary serialiser does: header (root id 1),
// then the root and every object it reaches in first-seen order, each preceded by the library
// record of its class the first time that library is needed, ids drawn from one counter in
// that order, strings inline, class objects and arrays by reference and written after the
// object that refers to them, a second object of an already-described class as ClassWithId,
// and MessageEnd. So the same values give the same bytes as .NET writes.
#include "Platform/Storage/NrbfObject.h"
#include "Platform/Storage/Result.h"

#include <cstdint>
#include <vector>

namespace Platform::Nrbf
{
/// Fails (with a message, writing nothing) when a member's value does not fit its declared
/// type or the graph uses a kind this layer cannot write.
Result<std::vector<uint8_t>> Write(const ClassObjectPtr& root);
} // namespace Platform::Nrbf
