/*
 * Filters contacts by tag and ball speed, then breaks the linked wall. The haptic pulse is for the
 * player's ball alone and plays even when the wall handle resolves to nothing.
 */
#include "Assets/scripts/Obstacles/GlassWall_Collider.h"

#include "Assets/scripts/Obstacles/GlassWall.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

void GlassWall_Collider::OnCollisionEnter(const Platform::Collision& collision)
{
    const bool player = collision.CompareTag("ball_player");
    if (!player && !collision.CompareTag("ball_opponent"))
        return;
    const Platform::Rigidbody* ball = collision.GetRigidbody();
    // Written as a negated "greater than", so a NaN speed is rejected too.
    if (!ball || !(glm::length(ball->Velocity()) > BreakingSpeed))
        return;
    if (player)
        HapticManager::GlassBreak();
    if (GlassWall* glass = wall.Get())
        glass->Break();
}
