/*
 * Logs a failed assertion once per flag, which the caller owns and which is set before logging.
 */
#include "Platform/Core/Check.h"

#include <string>

namespace Platform::Detail
{
void ReportAssertion(bool& reported, std::string_view condition, const char* file, int line)
{
    if (reported)
        return;
    reported = true;
    Log::Error("assertion failed: " + std::string(condition) + " (" + file + ":" + std::to_string(line) +
               ")");
}
} // namespace Platform::Detail
