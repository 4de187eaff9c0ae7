#pragma once
// The player's speed boost after a perfect hit that completes an obstacle; owned by its MovementData.
namespace Game::Data
{
class Boost
{
public:
    /// Speed added on top of the normal speed while the boost timer runs.
    float AdditionalSpeed = 5.f;
    /// Seconds the boost timer is set to.
    float Duration = 1.5f;

    template <class V> void Fields(V& v)
    {
        v.Field("AdditionalSpeed", AdditionalSpeed);
        v.Field("Duration", Duration, 0.f);
    }
};
} // namespace Game::Data
