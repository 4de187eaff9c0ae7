#pragma once
// The look of the collect effect, one shared data asset ("CollectParticleFx" in the asset
// registry, read from Data/CollectParticleFx.json). Particles spread from the source onto the
// `disc` over `spreadDuration`, growing from `sreadStartScale` to `spreadEndScale`; wait
// `transitionDuration`; then fly to their counter over `gatherDuration` each, all at once or one
// after another, ending at `gatherEndScale`. While gathering they sway sideways by
// `waveAxis` × `waveMovement` (canvas units), every other particle the other way. Durations in
// seconds of real time; scales of the particle's base size.
#include "Assets/Quenlo/Collectibles/Curve.h"
#include "Assets/Quenlo/Collectibles/Disc.h"

#include <string>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
struct CollectParticleFxSO
{
    static constexpr const char* AssetName = "CollectParticleFx";
    static constexpr const char* File = "Data/CollectParticleFx.json";

    Disc disc;
    float spreadDuration = 1.f;
    Curve spreadScaleOverTime;
    float sreadStartScale = 0.f;
    float spreadEndScale = 1.f;
    Curve spreadProgressOverTime;
    float transitionDuration = 0.f;
    float gatherDuration = 1.f;
    bool allTogether = false;
    Curve gatherScaleOverTime;
    float gatherEndScale = 1.f;
    Curve gatherProgressOverTime;
    /// A hump by default: no sway at either end of the flight.
    Curve waveMovement = Hump();
    Platform::Vector3 waveAxis{0.f};

    /// Reads `text` (of `file`) over the defaults: a bad value keeps its default, with one line.
    static std::vector<std::string> Read(const std::string& file, std::string_view text,
                                         CollectParticleFxSO& into);
    /// Reads the shipped file and registers the asset; the lines are logged and returned.
    static std::vector<std::string> LoadShipped();

    template <class V> void Fields(V& v)
    {
        v.Record("disc", disc);
        v.Field("spreadDuration", spreadDuration, 0.f, MaxSeconds);
        v.Record("spreadScaleOverTime", spreadScaleOverTime);
        v.Field("sreadStartScale", sreadStartScale, 0.f, MaxScale);
        v.Field("spreadEndScale", spreadEndScale, 0.f, MaxScale);
        v.Record("spreadProgressOverTime", spreadProgressOverTime);
        v.Field("transitionDuration", transitionDuration, 0.f, MaxSeconds);
        v.Field("gatherDuration", gatherDuration, 0.f, MaxSeconds);
        v.Field("allTogether", allTogether);
        v.Record("gatherScaleOverTime", gatherScaleOverTime);
        v.Field("gatherEndScale", gatherEndScale, 0.f, MaxScale);
        v.Record("gatherProgressOverTime", gatherProgressOverTime);
        v.Record("waveMovement", waveMovement);
        v.Field("waveAxis", waveAxis);
    }

private:
    // An effect is a moment of feedback: longer phases or bigger particles are authoring slips.
    static constexpr float MaxSeconds = 10.f;
    static constexpr float MaxScale = 10.f;
    static Curve Hump();
};
} // namespace Quenlo::Meta::Collectibles
