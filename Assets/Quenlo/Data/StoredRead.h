#pragma once
// How reading a stored file went. Only a file that was read and is garbled is kept aside; any
// other failure leaves the file alone and the run must not write over it.
#include <string>

namespace Quenlo::Data
{
struct StoredRead
{
    enum class Kind
    {
        Read,
        Missing,
        Unreadable,
        Garbled,
    };
    Kind kind = Kind::Read;
    std::string error;
};
} // namespace Quenlo::Data
