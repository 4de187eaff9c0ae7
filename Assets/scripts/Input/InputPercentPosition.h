#pragma once
// The finger's offset from where it touched down, scaled by the screen width and clamped to a
// box. Beyond the box the anchor slides with the finger, so moving back answers at once.
#include "Assets/scripts/Input/InputType.h"

class InputPercentPosition : public InputType
{
public:
    /// Sensitivities must not be zero.
    InputPercentPosition(float _InputSensitivityX, float _InputSensitivityY, float _InputXMin,
                         float _InputXMax, float _InputYMin, float _InputYMax);

    void OnFingerMove() override;
    void OnFingerDown() override;
    void OnFingerUp() override;

protected:
    float inputSensitivityX;
    float inputSensitivityY;
    float inputXMax;
    float inputXMin;
    float inputYMax;
    float inputYMin;
    /// Pixels.
    Platform::Vector2 originTouchScreenPos{0.f, 0.f};

private:
    /// The anchor goes under the finger; the aim is then zero.
    void Anchor();
    /// s x (m - o) / W.
    Platform::Vector2 Offset(Platform::Vector2 pointer, float width) const;
};
