#pragma once
// One background (a data asset): its template and the icon that shows it.
#include "Platform/Render/Sprite.h"

#include <memory>
#include <string>

class BackgroundData
{
public:
    /// Template name of the background.
    std::string m_Prefab;
    std::shared_ptr<Platform::Sprite> m_Icon;
};
