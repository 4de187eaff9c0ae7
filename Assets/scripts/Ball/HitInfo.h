#pragma once
// One hit of a ball on a target, handed to every listener of the hit.
#include <cstdint>

class Cible;

class HitInfo
{
public:
    explicit HitInfo(Cible* target) : m_Target(target) {}

    /// Valid while the listeners run.
    Cible* m_Target = nullptr;
    /// 1 when the player's ball hit, 0 for the bot's.
    int32_t m_Team = 0;
    bool m_IsPerfectHit = false;
};
