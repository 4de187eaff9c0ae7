#pragma once
// Tap aiming of the finish-mode run: the aimed point also follows the finger while it drags.
#include "Assets/scripts/Input/TapControl.h"

class TapControlDrag : public TapControl
{
public:
    explicit TapControlDrag(float _maxShootDistance);

    void OnFingerMove() override;
};
