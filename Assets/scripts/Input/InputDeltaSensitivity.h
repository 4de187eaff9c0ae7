#pragma once
// An aim that starts at (0, 0.2) at each down and moves by the finger's relative movement times
// a sensitivity, with no bound. The player's aiming changes the sensitivity while its preview
// touches a target.
#include "Assets/scripts/Input/InputType.h"

class InputDeltaSensitivity : public InputType
{
public:
    static constexpr float StartAimY = 0.2f;

    explicit InputDeltaSensitivity(float _InitialSensitivity);

    Platform::Vector2 InitialSensitivity() const { return m_InitialSensitivity; }
    Platform::Vector2 Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(Platform::Vector2 sensitivity) { m_Sensitivity = sensitivity; }
    /// This frame's movement times the sensitivity.
    Platform::Vector2 DeltaMove() const { return m_DeltaMove01; }
    /// This frame's movement in percent-screen units.
    Platform::Vector2 RawDeltaMove01() const { return m_RawDeltaMove01; }

    void OnFingerMove() override;
    void OnFingerDown() override;
    void OnFingerUp() override;

protected:
    Platform::Vector2 m_InitialScreenPos01{0.f, 0.f};
    Platform::Vector2 m_PreviousScreenPos01{0.f, 0.f};
    Platform::Vector2 m_CurrentScreenPos01{0.f, 0.f};
    Platform::Vector2 m_RawDeltaMove01{0.f, 0.f};
    Platform::Vector2 m_DeltaMove01{0.f, 0.f};
    Platform::Vector2 m_TotalDeltaMove01{0.f, 0.f};

private:
    /// The pointer's position converted by InputManager::ScreenToPercentPos.
    static Platform::Vector2 PercentScreenPos();
    void Restart();

    Platform::Vector2 m_InitialSensitivity;
    Platform::Vector2 m_Sensitivity;
};
