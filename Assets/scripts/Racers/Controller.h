#pragma once
// A runner's ball-throwing controller; only the drop of the held ball is here, throwing comes
// with the throwing controller.
#include "Platform/Core/Component.h"

class Controller : public Platform::Component
{
public:
    /// Drops the ball the runner holds.
    virtual void LoseBall(bool /*_playAnim*/) {}
};
