/*
 * Repeats the touch-down ray cast on every move while the finger is held.
 */
#include "Assets/scripts/Input/TapControlDrag.h"

TapControlDrag::TapControlDrag(float _maxShootDistance) : TapControl(_maxShootDistance) {}

void TapControlDrag::OnFingerMove()
{
    AimUnderPointer();
}
