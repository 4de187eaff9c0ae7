#pragma once
// Base of every record of the older meta packages: its id.
#include <cstdint>

namespace QuenloPackages::Tool::Data
{
class Data
{
public:
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }

protected:
    template <class V> void DataFields(V& v) { v.Field("id", id); }

    int32_t id = 0;
};
} // namespace QuenloPackages::Tool::Data
