#pragma once
// Points an arrowhead at a world target from the HUD: the inside look over the target while it is
// on screen, the outside look at the screen edge, turned towards it, while it is off camera (or
// behind it). The target defaults to the bot's racer and the camera to the main one. Placed after
// the animation of every frame, once the camera has moved.
#include "Assets/scripts/UI/UIArrowhead.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/RectTransform.h"

#include <memory>
#include <vector>

class OffScreenIndicator : public Platform::Component
{
public:
    struct Placement
    {
        bool inside = false;
        /// Screen pixels from the bottom-left corner.
        Platform::Vector2 position{0.f};
        /// Direction from the screen's centre to the target, degrees counter-clockwise from +X.
        float angle = 0.f;
    };

    /// Where the pointer goes for a target seen at `screenPoint` (pixels, z its depth in front of
    /// the camera) on a screen of `screenSize` pixels, its centre kept in `area` (pixels). Inside
    /// the area, it stands `raise` pixels above the target (kept in the area too); outside, on
    /// the area's edge towards the target from the screen's centre. A target behind the camera is
    /// off screen, on the side it really lies (its projection is mirrored); one straight behind is
    /// below.
    static Placement Place(const Platform::Vector3& screenPoint, Platform::Vector2 screenSize,
                           const Platform::UiRect& area, Platform::Vector2 raise);
    /// Of `count` directions evenly spaced counter-clockwise from +X, the one nearest `angle`.
    static int DirectionIndex(float angle, int count);

    // Scene data.
    Platform::Handle<UIArrowhead> m_arrowhead;
    Platform::Handle<Platform::Transform> m_target;
    Platform::Handle<Platform::Camera> m_camera;
    /// World units above the target's origin the pointer aims at (about its head).
    float m_heightAboveTarget = 2.f;
    /// Canvas units kept between the pointer's centre and the screen edges; the top one keeps it
    /// below the run screen's top bar.
    Platform::UiInsets m_edgeInsets{100.f, 100.f, 360.f, 120.f};
    /// Canvas units the inside look stands above the point it aims at.
    Platform::Vector2 m_insideOffset{0.f, 110.f};
    /// The outside arrow turned to evenly spaced directions, the first pointing right, then
    /// counter-clockwise (UI images do not rotate).
    std::vector<std::shared_ptr<Platform::Sprite>> m_directionSprites;

    void LateUpdate() override;

private:
    Platform::Transform* Target();
    void ShowLooks(bool inside, bool outside);
};
