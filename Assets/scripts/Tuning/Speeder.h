#pragma once
// Conveyor-belt speed contributions of a racer; owned by its MovementData.
namespace Game::Data
{
class Speeder
{
public:
    /// Added while the racer stands on an activated belt (belts start activated).
    float SpeedDown = -2.f;
    /// Added while the racer stands on a belt that is not activated.
    float SpeedUp = 3.f;

    template <class V> void Fields(V& v)
    {
        v.Field("SpeedDown", SpeedDown);
        v.Field("SpeedUp", SpeedUp);
    }
};
} // namespace Game::Data
