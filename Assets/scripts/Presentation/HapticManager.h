#pragma once
// Short vibrations at moments of feedback, through the platform's haptics facility, only while
// the saved switch hapticsOn is on. The switch is read at each call, so the settings take effect
// at once. A static front with no state of its own.
#include "Platform/Haptics/HapticType.h"

#include <functional>

using HapticKind = Platform::HapticType;

class HapticManager
{
public:
    /// Light: the player's throw succeeds on releasing a drag aim.
    static void BallThrow();
    /// Medium: the player's ball hits a target, or anything touches a finish-mode wall's target.
    static void TargetTouched();
    /// Medium: the player's ball shatters glass.
    static void GlassBreak();
    /// Medium: the player scored a perfect hit on an obstacle that grants perfect rewards.
    static void Perfect();
    /// Medium: the player's aim locks onto a target.
    static void LockTarget();
    /// Light: the invulnerability of either racer ends.
    static void NoLongerInvulnerable();
    /// Light: one tick of the coin-reward count-up.
    static void CoinEarned();
    /// Medium: a shop purchase gave its item.
    static void ShopCollect();

    /// Sends the haptics that pass the switch to `output` instead of the haptics facility (for
    /// tests); an empty one restores the facility.
    static void SetOutput(std::function<void(HapticKind)> output);

private:
    static void Play(HapticKind kind);
};
