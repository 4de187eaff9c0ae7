#pragma once
// The throw-away physics puppet shown in place of a runner after a hit: it takes the runner's
// material, is pushed by the hit and removes itself after the stun.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Material.h"

#include <memory>
#include <vector>

namespace Platform
{
class BodyRenderer;
class Rigidbody;
} // namespace Platform

class RacerRagdoll : public Platform::Component
{
public:
    Platform::Handle<Platform::BodyRenderer> m_MeshRenderer;
    std::vector<Platform::Handle<Platform::Rigidbody>> m_Rigidbodies;

    void Awake() override;
    /// Takes `_material` and destroys the puppet after `_duration` seconds.
    void Init(std::shared_ptr<Platform::Material> _material, float _duration);
    /// Adds `_force` as a velocity change to every body of the puppet.
    void ApplyForce(const Platform::Vector3& _force);
};
