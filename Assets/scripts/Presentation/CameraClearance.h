#pragma once
// Hides the renderers of its object and its children while the main camera is nearer than
// `m_clearance`: a target on a post beside the track, passed by the camera behind the runner,
// would otherwise fill the screen for a moment. Only the picture changes; colliders stay.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Renderer.h"

#include <vector>

class CameraClearance : public Platform::Component
{
public:
    /// World units; a target the runner can still throw at is farther from the camera than this.
    float m_clearance = 5.f;

    void LateUpdate() override;
    bool Hidden() const { return m_hidden; }

private:
    bool m_hidden = false;
    // The renderers this hid (those already off stay off when it shows them again).
    std::vector<Platform::Handle<Platform::Renderer>> m_hiddenRenderers;
};
