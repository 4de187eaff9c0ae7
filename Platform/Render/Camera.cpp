/*
 * Keeps a process-wide list of cameras, picks the main one from it, and converts between world,
 * view and screen space. Awake and OnDestroy keep the list in step with the live cameras. The
 * conversions read the transform, lens settings and screen size on each call, so nothing is
 * cached.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Platform
{
namespace
{
// Every live camera in creation order, of every World: Main is asked many times a frame, and a
// walk over every component of the World for it took most of a headless frame.
std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::Awake()
{
    Cameras().push_back(this);
}

void Camera::OnDestroy()
{
    std::erase(Cameras(), this);
}

Camera* Camera::Main()
{
    World* world = World::CurrentOrNull();
    if (!world)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* c : Cameras())
    {
        if (&c->GetGameObject().GetWorld() != world || c->IsBeingDestroyed() || !c->Enabled() ||
            !c->GetGameObject().ActiveInHierarchy())
            continue;
        // A tagged camera wins at once, even after an untagged one was found; otherwise the
        // earliest created candidate is returned.
        if (c->GetGameObject().CompareTag("MainCamera"))
            return c;
        if (!first)
            first = c;
    }
    return first;
}

void Camera::SetFieldOfView(float degrees)
{
    // At 0 or 180 degrees the half-angle tangent is zero or unbounded, and the projection breaks
    // down.
    m_fieldOfView = std::clamp(degrees, 1.f, 179.f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane)
{
    m_near = std::max(nearPlane, 1e-4f);
    // Keeps the far plane beyond the near one: (0, 0) becomes 0.0001 and 0.0011.
    m_far = std::max(farPlane, m_near + 1e-3f);
}

float Camera::Aspect() const
{
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Matrix4 Camera::WorldToCameraMatrix() const
{
    const Transform& t = GetTransform();
    // The transform's scale is left out, so a scaled camera object does not distort the view.
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const
{
    // Left-handed view space straight into GL clip space: +X stays right, so nothing is mirrored.
    return glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    const Vector4 view = WorldToCameraMatrix() * Vector4(world, 1.f);
    const Vector4 clip = ProjectionMatrix() * view;
    // Avoids dividing by zero for points in the camera's own plane.
    const float w = std::fabs(clip.w) < 1e-7f ? 1e-7f : clip.w;
    const float x = (clip.x / w + 1.f) * 0.5f * static_cast<float>(Screen::Width());
    const float y = (clip.y / w + 1.f) * 0.5f * static_cast<float>(Screen::Height());
    // Returns view depth, not clip depth, so the result can go back into ScreenToWorldPoint; a
    // negative z means behind the camera.
    return Vector3(x, y, view.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    const float ndcX = screen.x / static_cast<float>(Screen::Width()) * 2.f - 1.f;
    const float ndcY = screen.y / static_cast<float>(Screen::Height()) * 2.f - 1.f;
    const float tanHalf = std::tan(glm::radians(m_fieldOfView) * 0.5f);
    // Half the view's height at depth z is z times the tangent: at 60 degrees and depth 10 it is
    // about 5.77.
    const Vector3 view(ndcX * screen.z * tanHalf * Aspect(), ndcY * screen.z * tanHalf, screen.z);
    return Vector3(glm::inverse(WorldToCameraMatrix()) * Vector4(view, 1.f));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, m_near));
    // Two points one unit of depth apart under the same pixel give the direction; the caller's z
    // is ignored.
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, m_near + 1.f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}
} // namespace Platform
