/*
 * Accumulates the pointer's frame-to-frame movement, scaled by the sensitivity, on top of a fixed
 * starting aim. Both down and up restart the gesture, so the aim is back at its start once the
 * finger lifts, and the first move measures from the touch point.
 */
#include "Assets/scripts/Input/InputDeltaSensitivity.h"

#include "Assets/scripts/Input/InputManager.h"
#include "Platform/Input/Input.h"

InputDeltaSensitivity::InputDeltaSensitivity(float _InitialSensitivity)
    : m_InitialSensitivity(Platform::Vector2(1.f, 1.f) * _InitialSensitivity),
      m_Sensitivity(m_InitialSensitivity)
{
}

Platform::Vector2 InputDeltaSensitivity::PercentScreenPos()
{
    return InputManager::ScreenToPercentPos(Platform::Input::MousePosition());
}

void InputDeltaSensitivity::Restart()
{
    m_InitialScreenPos01 = Platform::Vector2(0.f, StartAimY);
    m_CurrentScreenPos01 = m_PreviousScreenPos01 = PercentScreenPos();
    SetEstimatedCurrentAim(m_InitialScreenPos01);
    m_RawDeltaMove01 = m_TotalDeltaMove01 = Platform::Vector2(0.f, 0.f);
}

void InputDeltaSensitivity::OnFingerDown()
{
    Restart();
}
void InputDeltaSensitivity::OnFingerUp()
{
    Restart();
}

void InputDeltaSensitivity::OnFingerMove()
{
    m_CurrentScreenPos01 = PercentScreenPos();
    m_RawDeltaMove01 = m_CurrentScreenPos01 - m_PreviousScreenPos01;
    // Scaled step by step, so a changed sensitivity affects later movement only: at 1.3, a step of
    // 0.1 adds 0.13.
    m_DeltaMove01 = m_RawDeltaMove01 * m_Sensitivity;
    m_TotalDeltaMove01 += m_DeltaMove01;
    SetEstimatedCurrentAim(m_InitialScreenPos01 + m_TotalDeltaMove01);
    m_PreviousScreenPos01 = m_CurrentScreenPos01;
}
