// libFuzzer target: the older generation's records ("tooldata.bytes") converted on arbitrary
// bytes. Whatever they hold, the converted records must write out and read back as our own.
#include "MetaLayer.h"
#include "QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QuietLog();
    const auto layer = LayerOverTheConfigs();
    layer->ConvertOlderBytes(std::span<const uint8_t>(data, size), "tooldata.bytes");
    if (!ReadBack(layer->StoredText()))
        __builtin_trap();
    return 0;
}
