#pragma once
// Builds a background template from its description: the distant part (sky, ranges, sun or moon,
// stars, clouds) kept ahead of the camera, and the plain and improved water, or the ground.
#include "Assets/Content/Scenery.h"
#include "Platform/Core/GameObject.h"

namespace SceneryModel
{
/// The root carries the Background component, wired to its two waters.
Platform::GameObject& Build(const Scenery::Look& look);
} // namespace SceneryModel
