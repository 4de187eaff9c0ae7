#pragma once
// Where a World's real time comes from: the machine's clock in the game, a virtual one in tests.
#include <chrono>

namespace Platform
{
class Clock
{
public:
    virtual ~Clock() = default;
    /// Real seconds elapsed since the previous call (the first call gives 0).
    virtual double NextFrame() = 0;
};

/// The machine's steady clock, in whole microseconds (the rest carries over to the next frame).
class RealClock final : public Clock
{
public:
    double NextFrame() override;

private:
    bool m_started = false;
    std::chrono::steady_clock::time_point m_last;
};

/// Advances by a fixed step per frame (1/60 s by default), as fast as the machine allows.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : m_step(step) {}
    double NextFrame() override { return m_step; }
    void SetStep(double step) { m_step = step; }
    double Step() const { return m_step; }

private:
    double m_step;
};
} // namespace Platform
