#pragma once
// An authored meta record (Assets/Data/Meta): static data the progress records point at.
#include "Assets/Quenlo/Data/Data.h"

#include <string>

namespace Quenlo::Data
{
class Config : public Data
{
public:
    std::string name;

    template <class V> void ConfigFields(V& v)
    {
        v.Field("id", id);
        v.Field("name", name);
    }
};
} // namespace Quenlo::Data
