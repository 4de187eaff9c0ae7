// libFuzzer target: the older generation's records ("tooldata.bytes") converted on arbitrary
// bytes. Whatever they hold, the converted records must write out and read back as our own.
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
    layer.ConvertOlderBytes(std::span<const uint8_t>(data, size), "tooldata.bytes");
    const std::string converted = layer.StoredText();
    // Nothing carried over: the defaults, which read back (checked once), are left.
    if (converted != FuzzMeta::DefaultText() && !FuzzMeta::ReadsBackAs(converted))
        __builtin_trap();
    return 0;
}
