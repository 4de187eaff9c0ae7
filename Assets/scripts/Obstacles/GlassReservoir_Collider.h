#pragma once
// On the intact tank's glass: any thrown ball that touches it shatters the reservoir.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class GlassReservoir;

class GlassReservoir_Collider : public Platform::Component
{
public:
    Platform::Handle<GlassReservoir> reservoir; // scene data

    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    bool m_destroyOnTouch = true;
};
