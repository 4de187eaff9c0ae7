#pragma once
// One piece of a shattered glass wall: thrown up and along the track when the broken glass appears.
#include "Platform/Core/Component.h"

class GlassWall_Piece : public Platform::Component
{
public:
    /// The range of the kick along the piece's own forward axis.
    static constexpr float MinForwardKick = -2.f;
    static constexpr float MaxForwardKick = 4.f;

    void OnEnable() override;
};
