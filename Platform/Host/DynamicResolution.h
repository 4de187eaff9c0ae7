#pragma once
// Picks the 3D scene's render scale from the measured frame work, so the frame keeps within a
// 60 Hz budget: a step down when the recent average nears the budget, a step up only when the
// frame would still fit at the larger scale (the scene's cost taken as its pixel count), never
// below Floor. Waits a few frames after each step for the average to follow.
namespace Platform
{
class DynamicResolution
{
public:
    static constexpr double Budget = 1.0 / 60.0;
    static constexpr float Floor = 0.6f;
    static constexpr float Step = 0.05f;

    /// The scale for the next frame, given the work of the frame just shown.
    float Next(double workSeconds);
    float Scale() const { return m_scale; }

private:
    double m_average = -1.0; // seconds; negative before the first frame
    int m_wait = 0;
    float m_scale = 1.f;
};
} // namespace Platform
