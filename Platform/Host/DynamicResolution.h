#pragma once
// Picks the 3D scene's render scale from the measured frame work, so frames keep within a 60 Hz
// budget: a step down when the recent average nears the budget or when more than a few recent
// frames went over it (frames vary, so an average well inside can still leave one in ten late), a
// step up only when the frame would still fit at the larger scale (the scene's cost taken as its
// pixel count) and hardly any recent frame was late; never below Floor. Waits a few frames after
// each step for the measures to follow.
namespace Platform
{
class DynamicResolution
{
public:
    static constexpr double Budget = 1.0 / 60.0;
    static constexpr float Floor = 0.5f;
    static constexpr float Step = 0.05f;

    /// The scale for the next frame, given the work of the frame just shown.
    float Next(double workSeconds);
    float Scale() const { return m_scale; }

private:
    double m_average = -1.0; // seconds; negative before the first frame
    double m_late = 0.0;     // the recent share of frames over the budget
    int m_wait = 0;
    float m_scale = 1.f;
};
} // namespace Platform
