/*
 * Checks that haptic requests reach whichever backend is installed, and that the recording backend
 * keeps a bounded history. Installing a backend returns the one it replaces, which lets the first
 * test put the earlier one back at the end.
 */
#include "Platform/Haptics/Haptics.h"
#include "Platform/Haptics/HapticsBackend.h"
#include "Platform/Haptics/NullHapticsBackend.h"

#include <gtest/gtest.h>

#include <deque>

using namespace Platform;

TEST(Haptics, PlaysReachTheInstalledBackendInOrder)
{
    auto backend = std::make_shared<NullHapticsBackend>();
    const auto previous = HapticsBackend::Install(backend);
    Haptics::Play(HapticType::LightImpact);
    Haptics::Play(HapticType::MediumImpact);
    Haptics::Play(HapticType::MediumImpact);
    const std::deque<HapticType> expected = {HapticType::LightImpact, HapticType::MediumImpact,
                                             HapticType::MediumImpact};
    EXPECT_EQ(backend->Plays(), expected);

    // Uninstalled, it hears nothing more; the built-in backend takes the calls.
    EXPECT_EQ(HapticsBackend::Install(nullptr), backend);
    EXPECT_NE(&HapticsBackend::Current(), backend.get());
    Haptics::Play(HapticType::LightImpact);
    // Still 3: the play after the swap went elsewhere.
    EXPECT_EQ(backend->PlayCount(), 3u);
    HapticsBackend::Install(previous);
}

TEST(NullHapticsBackend, KeepsTheMostRecentUpToItsCapacity)
{
    // With room for two, the third play pushes out the oldest, while the count goes on to 3.
    NullHapticsBackend backend(2);
    backend.Play(HapticType::MediumImpact);
    backend.Play(HapticType::LightImpact);
    backend.Play(HapticType::MediumImpact);
    EXPECT_EQ(backend.PlayCount(), 3u);
    const std::deque<HapticType> expected = {HapticType::LightImpact, HapticType::MediumImpact};
    EXPECT_EQ(backend.Plays(), expected);
    // Clearing resets both the history and the count.
    backend.Clear();
    EXPECT_EQ(backend.PlayCount(), 0u);
    EXPECT_TRUE(backend.Plays().empty());

    NullHapticsBackend counting(0); // counts without keeping
    counting.Play(HapticType::LightImpact);
    EXPECT_EQ(counting.PlayCount(), 1u);
    EXPECT_TRUE(counting.Plays().empty());
}
