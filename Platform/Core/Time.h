#pragma once
// Frame time, physics-step time and real time of the running World.
#include <cstdint>

namespace Platform
{
struct TimeState
{
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaximumDeltaTime = 1.f / 3.f;

    float deltaTime = 0.f;         // scaled, clamped frame time
    float unscaledDeltaTime = 0.f; // real frame time, clamped
    double time = 0.0;             // scaled game time at the start of this frame
    double unscaledTime = 0.0;     // real time at the start of this frame
    double fixedTime = 0.0;        // game time of the current or last physics step
    double realtimeSinceStartup = 0.0;
    float timeScale = 1.f;
    uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

/// Static access to the current World's time, as game code reads it.
class Time
{
public:
    /// Frame time; inside a physics step, the step's length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return TimeState::FixedStep; }
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    /// Negative values are taken as 0.
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};
} // namespace Platform
