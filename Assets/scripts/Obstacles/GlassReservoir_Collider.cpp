/*
 * Filters contacts on the glass by tag and breaks the tank for a ball of either side. Only the
 * player's ball also gives haptic feedback. Repeated contacts are harmless to the tank, since
 * Break acts once.
 */
#include "Assets/scripts/Obstacles/GlassReservoir_Collider.h"

#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Platform/Physics/Collision.h"

void GlassReservoir_Collider::OnCollisionEnter(const Platform::Collision& collision)
{
    const bool player = collision.CompareTag("ball_player");
    if (!m_destroyOnTouch || (!player && !collision.CompareTag("ball_opponent")))
        return;
    if (player)
        HapticManager::GlassBreak();
    if (GlassReservoir* tank = reservoir.Get())
        tank->Break();
}
