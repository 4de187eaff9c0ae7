// libFuzzer target: the meta records ("meta.bytes") on arbitrary bytes. Besides crashes and
// sanitizer reports it traps when an accepted file does not write back stably (read, write,
// read again, write again: the same text).
#include "MetaLayer.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    Quenlo::Data::DataLayer& layer = FuzzMeta::FreshLayer(FuzzMeta::Use::Input);
    const auto read = layer.ReadStoredBytes(std::span<const uint8_t>(data, size), "meta.bytes");
    if (read.kind != Quenlo::Data::StoredRead::Kind::Read)
    {
        if (read.error.empty())
            __builtin_trap();
        return 0;
    }
    if (!FuzzMeta::ReadsBackAs(layer.StoredText()))
        __builtin_trap();
    return 0;
}
