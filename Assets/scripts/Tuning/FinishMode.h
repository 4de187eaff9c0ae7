#pragma once
// Speed profile of the finish-mode run; owned by its MovementData.
namespace Game::Data
{
class FinishMode
{
public:
    /// Top speed of the run; also the top of the range that scales the autoshoot throw.
    float MaxSpeed = 30.f;
    /// Distance over which the player slows from MaxSpeed to 0 after the last wall.
    float DecelerationLength = 5.f;

    template <class V> void Fields(V& v)
    {
        v.Field("MaxSpeed", MaxSpeed, 0.f);
        // Divides a distance in the braking formula, so it must stay above 0.
        v.Field("DecelerationLength", DecelerationLength, 0.001f);
    }
};
} // namespace Game::Data
