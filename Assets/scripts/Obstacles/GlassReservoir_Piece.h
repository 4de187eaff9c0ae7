#pragma once
// One piece of a shattered reservoir: its pivot sits at the tank's centre, so the kick from its
// pivot to the middle of its mesh throws it outwards.
#include "Platform/Core/Component.h"

class GlassReservoir_Piece : public Platform::Component
{
public:
    static constexpr float Kick = 2.f;

    void OnEnable() override;
};
