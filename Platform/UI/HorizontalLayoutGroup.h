#pragma once
// Children in a row, left to right.
#include "Platform/UI/LinearLayoutGroup.h"

namespace Platform
{
class HorizontalLayoutGroup final : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};
} // namespace Platform
