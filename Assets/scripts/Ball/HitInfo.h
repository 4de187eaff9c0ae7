#pragma once
// One hit of a ball on a target, handed to every listener of the hit.
#include <cstdint>

class Cible;

namespace Platform
{
class Collision;
}

class HitInfo
{
public:
    explicit HitInfo(Cible* _target, const Platform::Collision* _collision = nullptr)
        : m_Target(_target), m_CollisionData(_collision)
    {
    }

    /// Valid while the listeners run.
    Cible* m_Target = nullptr;
    /// 1 when the player's ball hit, 0 for the bot's.
    int32_t m_Team = 0;
    bool m_IsPerfectHit = false;
    /// The contact that made the hit; valid while the listeners run, none for a hit made by code.
    const Platform::Collision* m_CollisionData = nullptr;
};
