#pragma once
// The face of a flying coin. The UI draws no rotation, so the coin's turn about its vertical axis
// is shown by narrowing the face to its edge and widening it again.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"

#include <algorithm>
#include <cmath>

class CoinFace : public Platform::Component
{
public:
    /// The narrowest the face gets, edge-on.
    static constexpr float EdgeWidth = 0.12f;

    void LateUpdate() override
    {
        Platform::Transform& t = GetTransform();
        const float across = std::abs(t.Right().x);
        Platform::Vector3 scale = t.LocalScale();
        scale.x = std::max(across, EdgeWidth);
        t.SetLocalScale(scale);
    }
};
