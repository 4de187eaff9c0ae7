#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Platform::Sdk
{
/// One call recorded by ScriptedSdk: the method's name and its arguments as text, in order.
/// Booleans read "true"/"false", numbers in their shortest form ("10", "-1", "0.5"), and a
/// callback argument "callback" or "none".
struct SdkCall
{
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const SdkCall&) const = default;
};

/// Prints as Name(arg, arg), for test messages.
std::ostream& operator<<(std::ostream& out, const SdkCall& call);
} // namespace Platform::Sdk
