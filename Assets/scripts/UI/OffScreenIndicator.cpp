/*
 * Each LateUpdate projects a point above the target to screen pixels and lets Place choose between
 * the inside look and a spot on the edge of the allowed area. The result goes back to canvas units
 * for the pointer's anchored position, and DirectionIndex picks the arrow sprite from the angle.
 * Place and DirectionIndex work from their arguments alone; the camera and target handles are kept
 * between frames and looked up again when empty.
 */
#include "Assets/scripts/UI/OffScreenIndicator.h"

#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

// On a 1000 by 2000 screen with an area from (100, 100) to (900, 1900), a point at (1300, 1400) in
// front of the camera gives direction (800, 400) and room (400, 900). The factors are 0.5 and
// 2.25; the smaller one wins, so the pointer lands at (900, 1200) with an angle of about 27
// degrees.
OffScreenIndicator::Placement OffScreenIndicator::Place(const Platform::Vector3& screenPoint,
                                                        Platform::Vector2 screenSize,
                                                        const Platform::UiRect& area, Platform::Vector2 raise)
{
    const Platform::Vector2 point(screenPoint.x, screenPoint.y);
    if (screenPoint.z > 0.f && area.Contains(point))
        return Placement{true, glm::clamp(point + raise, area.min, area.max), 0.f};

    const Platform::Vector2 centre = screenSize * 0.5f;
    Platform::Vector2 direction = point - centre;
    if (screenPoint.z <= 0.f)
        direction = -direction;
    // A direction this short has no usable angle. The fallback straight down also guarantees that
    // at least one of the two factors below is finite.
    if (std::fabs(direction.x) < 1e-3f && std::fabs(direction.y) < 1e-3f)
        direction = Platform::Vector2(0.f, -1.f);
    // Out from the centre along the direction until the first edge of the area.
    const Platform::Vector2 room(direction.x > 0.f ? area.max.x - centre.x : centre.x - area.min.x,
                                 direction.y > 0.f ? area.max.y - centre.y : centre.y - area.min.y);
    // An axis the direction hardly moves along never reaches its edge, so it gets infinity and the
    // other axis decides. Room is held at zero or more, so a centre outside the area cannot push
    // the pointer backwards.
    const float tx =
        std::fabs(direction.x) > 1e-6f ? std::max(room.x, 0.f) / std::fabs(direction.x) : INFINITY;
    const float ty =
        std::fabs(direction.y) > 1e-6f ? std::max(room.y, 0.f) / std::fabs(direction.y) : INFINITY;
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    return Placement{false, centre + direction * std::min(tx, ty), angle};
}

// With 8 directions the step is 45 degrees: -90 rounds to -2 and wraps to 6, while 350 rounds to 8
// and wraps to 0. Without directions the result is -1, which callers must check before indexing.
int OffScreenIndicator::DirectionIndex(float angle, int count)
{
    if (count <= 0)
        return -1;
    const float step = 360.f / static_cast<float>(count);
    const int index = static_cast<int>(std::lround(angle / step)) % count;
    return index < 0 ? index + count : index;
}

Platform::Transform* OffScreenIndicator::Target()
{
    // The racer may not exist yet, so the lookup is repeated on each call until it succeeds; a
    // target set in the scene is kept.
    if (!m_target.Get())
        if (OpponentManager* opponents = OpponentManager::Instance())
            if (::Racer* racer = opponents->Racer())
                m_target = Platform::Handle<Platform::Transform>(&racer->GetTransform());
    return m_target.Get();
}

void OffScreenIndicator::ShowLooks(bool inside, bool outside)
{
    UIArrowhead* arrowhead = m_arrowhead.Get();
    if (!arrowhead)
        return;
    if (Platform::GameObject* look = arrowhead->references.InsideScreenObject.Get())
        look->SetActive(inside);
    if (Platform::GameObject* look = arrowhead->references.OutsideScreenObject.Get())
        look->SetActive(outside);
}

void OffScreenIndicator::LateUpdate()
{
    if (!m_camera.Get())
        m_camera = Platform::Handle<Platform::Camera>(Platform::Camera::Main());
    const Platform::Camera* camera = m_camera.Get();
    const Platform::Transform* target = Target();
    UIArrowhead* arrowhead = m_arrowhead.Get();
    Platform::RectTransform* rect =
        arrowhead ? arrowhead->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    const Platform::Canvas* canvas = GetGameObject().GetComponentInParent<Platform::Canvas>();
    if (!camera || !target || !target->GetGameObject().ActiveInHierarchy() || !rect || !canvas)
    {
        // Both looks go off, so no pointer stays behind at its last position.
        ShowLooks(false, false);
        return;
    }

    // Pixels per canvas unit: insets and offset are multiplied by it for Place, and the result is
    // divided by it again.
    const float scale = canvas->ScaleFactor();
    const Platform::Vector2 screen(static_cast<float>(Platform::Screen::Width()),
                                   static_cast<float>(Platform::Screen::Height()));
    const Platform::Vector3 aim = target->Position() + Platform::Vector3(0.f, m_heightAboveTarget, 0.f);
    const Platform::UiRect area{Platform::Vector2(m_edgeInsets.left, m_edgeInsets.bottom) * scale,
                                screen - Platform::Vector2(m_edgeInsets.right, m_edgeInsets.top) * scale};
    const Placement placement = Place(camera->WorldToScreenPoint(aim), screen, area, m_insideOffset * scale);
    ShowLooks(placement.inside, !placement.inside);

    // The pointer's parent spans the screen; its position is in canvas units from its corner.
    Platform::Vector2 position = placement.position / scale;
    if (const auto* parent = rect->GetTransform().Parent())
        if (const auto* parentRect = parent->GetGameObject().GetComponent<Platform::RectTransform>())
            position -= parentRect->ScreenRect().min / scale;
    // Both anchors sit at the parent's bottom-left corner, the origin that the position above is
    // measured from.
    rect->SetAnchors(Platform::Vector2(0.f), Platform::Vector2(0.f));
    rect->SetAnchoredPosition(position);

    const int index = DirectionIndex(placement.angle, static_cast<int>(m_directionSprites.size()));
    if (Platform::Image* arrow = arrowhead->references.OutsideArrowImage.Get(); arrow && index >= 0)
        arrow->SetSprite(m_directionSprites[static_cast<size_t>(index)]);
}
