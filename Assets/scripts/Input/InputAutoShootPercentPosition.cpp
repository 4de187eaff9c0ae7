/*
 * Scales the finger's travel since its anchor into an aim and adds an offset carried over from
 * earlier gestures. A down puts the anchor under the finger, so the aim starts at the carried
 * offset; moves confine each axis separately; a lift folds the gesture into the carry. That has to
 * happen before the next down replaces the anchor, which would lose the travel.
 */
#include "Assets/scripts/Input/InputAutoShootPercentPosition.h"

#include "Assets/scripts/Input/InputManager.h"
#include "Platform/Input/Input.h"

InputAutoShootPercentPosition::InputAutoShootPercentPosition(float _InputSensitivityX,
                                                             float _InputSensitivityY, float _InputXMin,
                                                             float _InputXMax, float _InputYMin,
                                                             float _InputYMax, float _AutoshootStartHeight)
    : inputSensitivityX(Sensitivity(_InputSensitivityX)), inputSensitivityY(Sensitivity(_InputSensitivityY)),
      inputXMax(_InputXMax), inputXMin(_InputXMin), inputYMax(_InputYMax), inputYMin(_InputYMin),
      autoshootCumulativeInput(0.f, _AutoshootStartHeight)
{
    Anchor();
}

Platform::Vector2 InputAutoShootPercentPosition::Offset(Platform::Vector2 pointer, float width) const
{
    return Platform::Vector2(inputSensitivityX * (pointer.x - originTouchScreenPos.x) / width,
                             inputSensitivityY * (pointer.y - originTouchScreenPos.y) / width);
}

void InputAutoShootPercentPosition::Anchor()
{
    const Platform::Vector2 m = Platform::Input::MousePosition();
    originTouchScreenPos = m;
    SetEstimatedCurrentAim(Offset(m, InputManager::ScreenWidth()) + autoshootCumulativeInput);
}

void InputAutoShootPercentPosition::OnFingerDown()
{
    Anchor();
}

void InputAutoShootPercentPosition::OnFingerUp()
{
    // Measured from the current anchor, so travel given up when the anchor slid is not carried.
    autoshootCumulativeInput += Offset(Platform::Input::MousePosition(), InputManager::ScreenWidth());
}

void InputAutoShootPercentPosition::Confine(float v, float lo, float hi, float m, float w, float s, float& c,
                                            float& o)
{
    // The excess comes out of the carried offset first; only when the offset cannot absorb it
    // does the anchor move, placed by the bound alone, so the offset still rides on top of it.
    if (v > hi)
    {
        // With hi 0.8, a carry of 0.5 and a gesture offset of 0.5, v is 1.0 and e is 0.2: the
        // carry drops to 0.3 and the anchor stays. A carry of 0.1 is too small, so the anchor
        // moves instead.
        const float e = v - hi;
        if (c > e)
            c -= e;
        else
            o = m - hi * w / s;
    }
    else if (v < lo)
    {
        // The excess is negative here, so only a carry further below zero can absorb it.
        const float e = v - lo;
        if (c < e)
            c -= e;
        else
            o = m - lo * w / s;
    }
}

void InputAutoShootPercentPosition::OnFingerMove()
{
    const Platform::Vector2 m = Platform::Input::MousePosition();
    const float w = InputManager::ScreenWidth();
    const Platform::Vector2 v = Offset(m, w) + autoshootCumulativeInput;
    Confine(v.x, inputXMin, inputXMax, m.x, w, inputSensitivityX, autoshootCumulativeInput.x,
            originTouchScreenPos.x);
    Confine(v.y, inputYMin, inputYMax, m.y, w, inputSensitivityY, autoshootCumulativeInput.y,
            originTouchScreenPos.y);
    SetEstimatedCurrentAim(Offset(m, w) + autoshootCumulativeInput);
}
