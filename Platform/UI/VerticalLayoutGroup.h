#pragma once
// Children in a column, top to bottom.
#include "Platform/UI/LinearLayoutGroup.h"

namespace Platform
{
class VerticalLayoutGroup final : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};
} // namespace Platform
