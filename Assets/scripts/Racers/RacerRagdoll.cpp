/*
 * Awake collects the renderer and the rigidbodies below this object, and Init and ApplyForce act
 * only on what it found, so both need Awake to have run. Init also starts the countdown to the
 * object's destruction.
 */
#include "Assets/scripts/Racers/RacerRagdoll.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/BodyRenderer.h"

void RacerRagdoll::Awake()
{
    Platform::GameObject& go = GetGameObject();
    m_MeshRenderer =
        Platform::Handle<Platform::BodyRenderer>(go.GetComponentInChildren<Platform::BodyRenderer>(true));
    m_Rigidbodies.clear();
    for (Platform::Rigidbody* body : go.GetComponentsInChildren<Platform::Rigidbody>(true))
        m_Rigidbodies.push_back(Platform::Handle<Platform::Rigidbody>(body));
}

void RacerRagdoll::Init(std::shared_ptr<Platform::Material> _material, float _duration)
{
    if (Platform::BodyRenderer* body = m_MeshRenderer.Get(); body && _material)
        body->SetSharedMaterial(std::move(_material));
    Platform::Destroy(&GetGameObject(), _duration);
}

void RacerRagdoll::ApplyForce(const Platform::Vector3& _force)
{
    // A velocity change ignores mass, so a force of (0, 0, 5) adds the same 5 to light and heavy
    // bodies alike.
    for (const Platform::Handle<Platform::Rigidbody>& handle : m_Rigidbodies)
        if (Platform::Rigidbody* body = handle.Get())
            body->AddForce(_force, Platform::ForceMode::VelocityChange);
}
