/*
 * Clears offsets, position, rotation and size but leaves the anchors alone, so these decide the
 * rectangle. With anchors from 0.2 to 0.8 across a parent 1000 units wide, it ends up 600 wide.
 */
#include "Assets/QuenloPackages/Tech/UI/RectTransformExtended.h"

#include "Platform/Core/Transform.h"
#include "Platform/UI/RectTransform.h"

namespace QuenloPackages::Tech::UI
{
void RectTransformExtended::Reset(Platform::RectTransform& rectangle)
{
    rectangle.SetOffsetMin(Platform::Vector2(0.f));
    rectangle.SetOffsetMax(Platform::Vector2(0.f));
    rectangle.GetTransform().SetLocalPosition(Platform::Vector3(0.f));
    rectangle.SetAnchoredPosition(Platform::Vector2(0.f));
    rectangle.SetPivot(Platform::Vector2(0.5f));
    rectangle.GetTransform().SetLocalRotation(Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
    rectangle.SetSizeDelta(Platform::Vector2(0.f));
}
} // namespace QuenloPackages::Tech::UI
