#pragma once
// Base of every meta record: its id, unique among the records of one kind.
#include <cstdint>

namespace Quenlo::Data
{
class Data
{
public:
    int32_t id = 0;
};
} // namespace Quenlo::Data
