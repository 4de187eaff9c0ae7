#pragma once
// A small picture of a scenery for the reward screen: its sky, ranges, sun or moon and water
// painted from the same description as the 3D scenery, with rounded corners.
#include "Assets/Content/Scenery.h"
#include "Platform/Render/Sprite.h"

#include <memory>

namespace SceneryIcon
{
inline constexpr int Size = 128;

std::shared_ptr<Platform::Sprite> Paint(const Scenery::Look& look);
} // namespace SceneryIcon
