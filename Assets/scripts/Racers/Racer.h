#pragma once
// A runner's body; its running, pushing back and end sequences come with the racer body.
#include "Platform/Core/Component.h"

class Racer : public Platform::Component
{
public:
    /// Starts or stops running.
    virtual void SetRun(bool /*_run*/, bool /*_changeAnim*/) {}
    /// Slides the runner back to just behind _FinalZ.
    virtual void PushBack(float /*_FinalZ*/) {}
    /// The victory sequence.
    virtual void SetDance() {}
};
