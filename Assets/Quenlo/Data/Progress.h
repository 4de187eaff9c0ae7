#pragma once
// A stored meta record: what the player owns of one config. The config is attached at start-up
// and is not stored; `configId` ties the record to it across launches.
#include "Assets/Quenlo/Data/Data.h"

#include <cstdint>
#include <string>

namespace Quenlo::Data
{
template <class TConfig> class Progress : public Data
{
public:
    using ConfigType = TConfig;

    int32_t configId = 0;
    std::string configName;
    /// Not valid after the data layer that holds the config is gone.
    const TConfig* config = nullptr;

    void SetConfig(const TConfig* attached)
    {
        config = attached;
        configId = attached->id;
        configName = attached->name;
    }

    template <class V> void ProgressFields(V& v)
    {
        v.Field("id", id);
        v.Field("configId", configId);
        v.Field("configName", configName);
    }
};
} // namespace Quenlo::Data
