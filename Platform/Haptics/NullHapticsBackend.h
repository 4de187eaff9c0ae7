#pragma once
// Plays nothing and remembers what was asked (the most recent haptics, up to a capacity).
#include "Platform/Haptics/HapticsBackend.h"

#include <cstddef>
#include <deque>

namespace Platform
{
class NullHapticsBackend final : public HapticsBackend
{
public:
    explicit NullHapticsBackend(size_t capacity = 1024) : m_capacity(capacity) {}

    void Play(HapticType type) override;

    /// The most recent haptics, oldest first.
    const std::deque<HapticType>& Plays() const { return m_plays; }
    /// Every haptic since creation or the last Clear, including those no longer kept.
    size_t PlayCount() const { return m_count; }
    void Clear();

private:
    size_t m_capacity;
    size_t m_count = 0;
    std::deque<HapticType> m_plays;
};
} // namespace Platform
