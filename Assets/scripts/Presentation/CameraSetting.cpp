/*
 * Sets the camera's field of view once, in Awake, from the screen's height-to-width ratio. A later
 * change of screen size is not followed.
 */
#include "Assets/scripts/Presentation/CameraSetting.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

namespace
{
constexpr float BaseFieldOfView = 55.f;
constexpr float BaseRatio = 1.78f;
constexpr float RatioStep = 0.42f;
constexpr float DegreesPerStep = 11.f;
} // namespace

float CameraSetting::FieldOfViewFor(float heightOverWidth)
{
    if (heightOverWidth <= BaseRatio)
        return BaseFieldOfView;
    // Grows linearly from the base with no upper limit. A ratio of 2.2 is 0.42 above the base, one
    // full step, giving 55 + 11 = 66 degrees.
    return BaseFieldOfView + (heightOverWidth - BaseRatio) / RatioStep * DegreesPerStep;
}

void CameraSetting::Awake()
{
    Platform::Camera* camera = GetGameObject().GetComponent<Platform::Camera>();
    // No screen yet (nothing drawn): keep the base view rather than divide by zero.
    if (!camera || Platform::Screen::Width() <= 0)
        return;
    // Both sizes are converted to float first, as integer division would drop the fraction of the
    // ratio.
    camera->SetFieldOfView(
        FieldOfViewFor(float(Platform::Screen::Height()) / float(Platform::Screen::Width())));
}
