/*
 * Measures the finger's travel from an anchor and keeps the result inside a box by moving the
 * anchor rather than cutting the value. Down and up both re-anchor, so the aim is zero at the
 * start of a gesture and again after it. Until the first down it keeps the base's zero aim.
 */
#include "Assets/scripts/Input/InputPercentPosition.h"

#include "Assets/scripts/Input/InputManager.h"
#include "Platform/Input/Input.h"

InputPercentPosition::InputPercentPosition(float _InputSensitivityX, float _InputSensitivityY,
                                           float _InputXMin, float _InputXMax, float _InputYMin,
                                           float _InputYMax)
    : inputSensitivityX(Sensitivity(_InputSensitivityX)), inputSensitivityY(Sensitivity(_InputSensitivityY)),
      inputXMax(_InputXMax), inputXMin(_InputXMin), inputYMax(_InputYMax), inputYMin(_InputYMin)
{
}

Platform::Vector2 InputPercentPosition::Offset(Platform::Vector2 pointer, float width) const
{
    return Platform::Vector2(inputSensitivityX * (pointer.x - originTouchScreenPos.x) / width,
                             inputSensitivityY * (pointer.y - originTouchScreenPos.y) / width);
}

void InputPercentPosition::Anchor()
{
    const Platform::Vector2 m = Platform::Input::MousePosition();
    // Set before the offset is taken, which is what makes the aim zero.
    originTouchScreenPos = m;
    SetEstimatedCurrentAim(Offset(m, InputManager::ScreenWidth()));
}

void InputPercentPosition::OnFingerDown()
{
    Anchor();
}
void InputPercentPosition::OnFingerUp()
{
    Anchor();
}

void InputPercentPosition::OnFingerMove()
{
    const Platform::Vector2 m = Platform::Input::MousePosition();
    const float w = InputManager::ScreenWidth();
    const Platform::Vector2 d = Offset(m, w);
    // Solves the offset formula for the anchor that puts the aim on the bound. At width 1000,
    // sensitivity 2.5 and maximum 0.8, a travel of 400 pixels gives 1.0, so the anchor moves to
    // 320 pixels behind the finger.
    if (d.x > inputXMax)
        originTouchScreenPos.x = m.x - inputXMax * w / inputSensitivityX;
    else if (d.x < inputXMin)
        originTouchScreenPos.x = m.x - inputXMin * w / inputSensitivityX;
    if (d.y > inputYMax)
        originTouchScreenPos.y = m.y - inputYMax * w / inputSensitivityY;
    else if (d.y < inputYMin)
        originTouchScreenPos.y = m.y - inputYMin * w / inputSensitivityY;
    // Taken again because either axis of the anchor may have moved.
    SetEstimatedCurrentAim(Offset(m, w));
}
