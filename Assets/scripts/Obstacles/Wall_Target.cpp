/*
 * Handles a physical contact with the target by breaking the linked wall, then playing the bump
 * animation and the haptic.
 */
#include "Assets/scripts/Obstacles/Wall_Target.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Wall.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Platform/Animation/Animator.h"

void Wall_Target::OnCollisionEnter(const Platform::Collision&)
{
    if (alreadyTouched)
        return;
    // Set before anything else, so further contacts repeat neither the bump nor the haptic.
    alreadyTouched = true;
    if (Wall* wall = wallScript.Get())
        wall->Action();
    if (Platform::Animator* animator = anim.Get())
        animator->SetTrigger(Cible::BumpTrigger);
    HapticManager::TargetTouched();
}
