#pragma once
// The percent mode of the finish-mode run, plus an offset carried from one touch to the next
// (starting at the given height): each gesture's offset is added to it when the finger lifts.
// An excess beyond the box is first taken out of the carried offset; only when that cannot
// absorb it does the anchor slide.
#include "Assets/scripts/Input/InputType.h"

class InputAutoShootPercentPosition : public InputType
{
public:
    /// Sensitivities must not be zero. Aims at (0, `_AutoshootStartHeight`) from the start.
    InputAutoShootPercentPosition(float _InputSensitivityX, float _InputSensitivityY, float _InputXMin,
                                  float _InputXMax, float _InputYMin, float _InputYMax,
                                  float _AutoshootStartHeight);

    void OnFingerMove() override;
    void OnFingerDown() override;
    void OnFingerUp() override;

    Platform::Vector2 AutoshootCumulativeInput() const { return autoshootCumulativeInput; }

protected:
    float inputSensitivityX;
    float inputSensitivityY;
    float inputXMax;
    float inputXMin;
    float inputYMax;
    float inputYMin;
    /// Pixels.
    Platform::Vector2 originTouchScreenPos{0.f, 0.f};
    Platform::Vector2 autoshootCumulativeInput{0.f, 0.f};

private:
    /// s x (m - o) / W.
    Platform::Vector2 Offset(Platform::Vector2 pointer, float width) const;
    /// One axis of a move: the carried offset `c` absorbs the excess of `v` beyond [lo, hi] when
    /// it can, else the anchor `o` slides so that the aim lands on the bound.
    static void Confine(float v, float lo, float hi, float m, float w, float s, float& c, float& o);
    void Anchor();
};
