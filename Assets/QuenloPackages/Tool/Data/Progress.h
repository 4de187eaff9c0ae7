#pragma once
// An older progress record: what the player owned of one config.
#include "Assets/QuenloPackages/Tool/Data/Data.h"

#include <cstdint>
#include <string>

namespace QuenloPackages::Tool::Data
{
template <class TConfig> class Progress : public Data
{
public:
    using ConfigType = TConfig;

    int32_t configId = 0;
    std::string configName;

protected:
    template <class V> void ProgressFields(V& v)
    {
        DataFields(v);
        v.Field("configId", configId);
        v.Field("configName", configName);
    }
};
} // namespace QuenloPackages::Tool::Data
