// libFuzzer target: the NRBF reader on arbitrary bytes, then the save-record codecs on what it
// accepts. Besides crashes and sanitizer reports it traps when an accepted graph does not
// write back stably (write, read again, write again: the same bytes).
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Platform/Storage/NrbfReader.h"
#include "Platform/Storage/NrbfWriter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace Nrbf = Platform::Nrbf;
    auto root = Nrbf::Read(std::span<const uint8_t>(data, size));
    if (!root)
    {
        if (root.Error().empty())
            __builtin_trap();
        return 0;
    }
    const Nrbf::ClassObjectPtr* object = root.Value().ObjectPointer();
    if (!object)
        return 0;

    auto written = Nrbf::Write(*object);
    if (!written)
        __builtin_trap();
    auto again = Nrbf::Read(written.Value());
    if (!again || !again.Value().ObjectPointer())
        __builtin_trap();
    auto rewritten = Nrbf::Write(*again.Value().ObjectPointer());
    if (!rewritten || rewritten.Value() != written.Value())
        __builtin_trap();

    // The codecs must turn whatever they accept into a record that reads back the same.
    if (auto player = PlayerDataFile::FromObject(**object))
    {
        auto bytes = PlayerDataFile::ToBytes(player.Value());
        if (!bytes)
            __builtin_trap();
        auto back = PlayerDataFile::FromBytes(bytes.Value());
        if (!back || !(back.Value() == player.Value()))
            __builtin_trap();
    }
    if (auto elo = EloDataFile::FromObject(**object))
    {
        auto bytes = EloDataFile::ToBytes(elo.Value());
        if (!bytes)
            __builtin_trap();
        auto back = EloDataFile::FromBytes(bytes.Value());
        if (!back || back.Value().listOfWin.Items() != elo.Value().listOfWin.Items() ||
            back.Value().listOfWin.Count() != elo.Value().listOfWin.Count() ||
            back.Value().elo != elo.Value().elo)
            __builtin_trap();
    }
    return 0;
}
