#pragma once
// Base of the aiming input modes: turns the primary pointer's down, move and up into an aim in
// normalised screen units that the player's aiming reads every frame. A plain object, made only
// through one of the modes; the base reactions do nothing.
#include "Platform/Core/Check.h"
#include "Platform/Core/Math.h"

class InputType
{
public:
    virtual ~InputType() = default;
    InputType(const InputType&) = delete;
    InputType& operator=(const InputType&) = delete;

    Platform::Vector2 EstimatedCurrentAim() const { return m_EstimatedCurrentAim; }

    // Called by the input manager with the pointer's position of this frame.
    virtual void OnFingerMove() {}
    virtual void OnFingerDown() {}
    virtual void OnFingerUp() {}

protected:
    InputType() = default;
    /// The modes place their anchor by dividing by their sensitivities.
    static float Sensitivity(float value)
    {
        PLATFORM_ASSERT(value != 0.f, 1.f);
        return value;
    }
    void SetEstimatedCurrentAim(Platform::Vector2 aim) { m_EstimatedCurrentAim = aim; }

    Platform::Vector2 m_EstimatedCurrentAim{0.f, 0.f};
};
