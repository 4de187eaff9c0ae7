#pragma once
#include <cstdint>

namespace Platform::Sdk
{
/// Names one subscription to an SDK notification so it can be removed; 0 names none.
using SubscriptionId = std::uint64_t;
} // namespace Platform::Sdk
