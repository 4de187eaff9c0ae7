/*
 * Declares the saved list of missions, passing the base fields and then the whole vector to the
 * visitor.
 */
#pragma once
// The older missions' state; read only to be converted.
#include "Assets/QuenloPackages/Meta/Missions/Mission.h"
#include "Assets/QuenloPackages/Meta/Missions/MissionConfig.h"
#include "Assets/QuenloPackages/Tool/Data/Progress.h"

#include <vector>

namespace QuenloPackages::Meta::Missions
{
class MissionProgress : public Tool::Data::Progress<MissionConfig>
{
public:
    static ::QuenloPackages::Tool::Data::TypeInfo Type()
    {
        return {"QuenloPackages.Meta.Missions", "MissionProgress", {}};
    }

    std::vector<Mission> missions;

    template <class V> void Fields(V& v)
    {
        ProgressFields(v);
        // Records, not Field, because the elements are objects with a Fields list of their own;
        // Mission must keep that method for this to work.
        v.Records("missions", missions);
    }
};
} // namespace QuenloPackages::Meta::Missions
