#pragma once
// The player's aiming constants. "Race" values apply while the race runs, "Final" values during
// the finish-mode run. Angles in degrees; X/Y are aim inputs in normalised screen units.
namespace Game::Data
{
class InputData
{
public:
    float AlphaNeutreRace = -10.75f;
    float AlphaNeutreFinal = 0.f;
    float BetaNeutreRace = 19.2f;
    float BetaNeutreFinal = 8.f;
    float XNeutreRace = -0.28f;
    float XNeutreFinal = 0.f;
    float YNeutreRace = 0.55f;
    float YNeutreFinal = 0.2f;
    /// Gain of the horizontal aim input inside the arctangent giving the yaw offset.
    float LambdaAngle = 0.45f;
    /// Gain of the vertical aim input inside the arctangent giving the elevation offset.
    float MuAngle = 0.45f;

    template <class V> void Fields(V& v)
    {
        v.Field("AlphaNeutreRace", AlphaNeutreRace);
        v.Field("AlphaNeutreFinal", AlphaNeutreFinal);
        v.Field("BetaNeutreRace", BetaNeutreRace);
        v.Field("BetaNeutreFinal", BetaNeutreFinal);
        v.Field("XNeutreRace", XNeutreRace);
        v.Field("XNeutreFinal", XNeutreFinal);
        v.Field("YNeutreRace", YNeutreRace);
        v.Field("YNeutreFinal", YNeutreFinal);
        v.Field("LambdaAngle", LambdaAngle);
        v.Field("MuAngle", MuAngle);
    }
};
} // namespace Game::Data
