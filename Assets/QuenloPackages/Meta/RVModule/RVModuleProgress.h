/*
 * Declares a single saved counter on top of the progress base, offered to any visitor that has a
 * matching Field method.
 */
#pragma once
// The older rewarded-video module's state; read only to be converted.
#include "Assets/QuenloPackages/Meta/RVModule/RVModuleConfig.h"
#include "Assets/QuenloPackages/Tool/Data/Progress.h"

#include <cstdint>

namespace QuenloPackages::Meta::RVModule
{
class RVModuleProgress : public Tool::Data::Progress<RVModuleConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.RVModule", "RVModuleProgress", {}};
    }

    int32_t moduleOpenCount = 0;

    template <class V> void Fields(V& v)
    {
        ProgressFields(v);
        // The string is the stored name and is separate from the member's, so renaming the member
        // alone keeps the name the visitor sees.
        v.Field("moduleOpenCount", moduleOpenCount);
    }
};
} // namespace QuenloPackages::Meta::RVModule
