#pragma once
// Rectangle helpers of the toolkit.
namespace Platform
{
class RectTransform;
}

namespace QuenloPackages::Tech::UI
{
class RectTransformExtended
{
public:
    /// No offsets, no rotation, pivot in the middle: the rectangle then fills its anchors exactly.
    static void Reset(Platform::RectTransform& rectangle);
};
} // namespace QuenloPackages::Tech::UI
