#pragma once
// Throws its ball from `launchPosition` with `launchVelocity` at its first physics step and
// again every `period` seconds, so a ball is always in flight or rolling in view.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Rigidbody.h"

class ShowcaseBall final : public Platform::Component
{
public:
    Platform::Vector3 launchPosition{0.f};
    Platform::Vector3 launchVelocity{0.f};
    float period = 3.f;

    void FixedUpdate() override
    {
        // Counted in steps of the fixed clock, so every throw follows the same path.
        if (m_sinceLaunch < 0.f || m_sinceLaunch >= period - 0.5f * Platform::Time::FixedDeltaTime())
            Launch();
        m_sinceLaunch += Platform::Time::FixedDeltaTime();
    }

    void Launch()
    {
        m_sinceLaunch = 0.f;
        auto* body = GetGameObject().GetComponent<Platform::Rigidbody>();
        if (!body)
            return;
        body->SetPosition(launchPosition);
        body->SetRotation(Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        body->SetVelocity(launchVelocity);
        body->SetAngularVelocity(Platform::Vector3(0.f));
    }

private:
    float m_sinceLaunch = -1.f; // below zero until the first throw
};
