/*
 * Each frame the distance to the main camera gives a hidden or shown answer, and the renderers are
 * touched only when that answer changes; the list filled while hiding is the one used for showing
 * again.
 */
#include "Assets/scripts/Presentation/CameraClearance.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"

void CameraClearance::LateUpdate()
{
    const Platform::Camera* camera = Platform::Camera::Main();
    // Without a main camera the answer is shown, so hidden renderers come back.
    const bool hidden =
        camera && glm::distance(camera->GetTransform().Position(), GetTransform().Position()) < m_clearance;
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    if (!hidden)
    {
        for (const Platform::Handle<Platform::Renderer>& renderer : m_hiddenRenderers)
            if (Platform::Renderer* shown = renderer.Get())
                shown->SetEnabled(true);
        m_hiddenRenderers.clear();
        return;
    }
    for (Platform::Renderer* renderer : GetGameObject().GetComponentsInChildren<Platform::Renderer>(true))
        if (renderer->Enabled())
        {
            renderer->SetEnabled(false);
            m_hiddenRenderers.emplace_back(renderer);
        }
}
