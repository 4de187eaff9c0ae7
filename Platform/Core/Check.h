#pragma once
// The two error tiers.
//
// PLATFORM_ASSERT(cond, safe...): a programmer's mistake. Debug builds stop at the assertion;
// release builds log the failed condition once per call site and return the safe value (leave it
// empty in a void function).
//
// PLATFORM_CHECK_DATA(cond, message, safe...): bad data (a corrupt file, a missing asset, a value
// out of range). Logs the message as an error every time and returns the safe value. Never
// asserts: bad data is expected and must not crash.
#include "Platform/Core/Log.h"

#include <cassert>
#include <string_view>

namespace Platform::Detail
{
/// Logs "assertion failed: <condition> (<file>:<line>)" once per call site.
void ReportAssertion(bool& reported, std::string_view condition, const char* file, int line);
} // namespace Platform::Detail

#define PLATFORM_ASSERT(cond, ...)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        if (!(cond))                                                                                         \
        {                                                                                                    \
            assert(!"assertion failed: " #cond);                                                             \
            static bool platformAssertReported = false;                                                      \
            ::Platform::Detail::ReportAssertion(platformAssertReported, #cond, __FILE__, __LINE__);          \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)

#define PLATFORM_CHECK_DATA(cond, message, ...)                                                              \
    do                                                                                                       \
    {                                                                                                        \
        if (!(cond))                                                                                         \
        {                                                                                                    \
            ::Platform::Log::Error(message);                                                                 \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)
