/*
 * Prints a call on one line with every argument quoted, such as GameFinished("true", "15",
 * "00012").
 */
#include "Support/SdkCall.h"

namespace Platform::Sdk
{
std::ostream& operator<<(std::ostream& out, const SdkCall& call)
{
    out << call.name << '(';
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        out << (i == 0 ? "" : ", ") << '"' << call.arguments[i] << '"';
    return out << ')';
}
} // namespace Platform::Sdk
