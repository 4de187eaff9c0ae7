/*
 * Spawns one randomly picked layout at this object's position and rotation, parented to it so the
 * wall follows its transform.
 */
#include "Assets/scripts/Obstacles/BrickWallLayout.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"

void BrickWallLayout::Start()
{
    // Checked before the pick, which indexes the list and has no valid result when it is empty.
    PLATFORM_CHECK_DATA(!layouts.empty(), "BrickWallLayout: no layouts on " + GetGameObject().Name());
    const auto pick = static_cast<size_t>(Platform::Random::Range(0, static_cast<int32_t>(layouts.size())));
    Platform::Transform& self = GetTransform();
    Platform::Templates::Instantiate(layouts[pick], self.Position(), self.Rotation(), &self);
}
