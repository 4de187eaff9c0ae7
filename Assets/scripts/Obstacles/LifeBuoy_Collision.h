#pragma once
// On a buoy's body: a runner that bumps into it, unless immune, is knocked down, thrown by
// twice the speed the two met at.
#include "Platform/Core/Component.h"

class LifeBuoy_Collision : public Platform::Component
{
public:
    /// The knock is the contact's relative velocity times this.
    static constexpr float Knock = -2.f;

    void OnCollisionEnter(const Platform::Collision& collision) override;
};
