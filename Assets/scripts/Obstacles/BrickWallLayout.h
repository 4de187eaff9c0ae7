#pragma once
// A brick wall of one of several layouts, picked at random on its first frame.
#include "Platform/Core/Component.h"

#include <string>
#include <vector>

class BrickWallLayout : public Platform::Component
{
public:
    /// Template names of the brick-wall layouts; scene data.
    std::vector<std::string> layouts;

    /// Builds one layout, chosen uniformly, as a child of this object.
    void Start() override;
};
