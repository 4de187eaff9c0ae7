/*
 * Keeps racers in the zone in step with the parent jumper by polling on every stay callback, so a
 * state change reaches racers already inside.
 */
#include "Assets/scripts/Obstacles/Jumper_Trigger.h"

#include "Assets/scripts/Obstacles/Jumper.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void Jumper_Trigger::Start()
{
    m_jumper = Platform::Handle<Jumper>(GetGameObject().GetComponentInParent<Jumper>());
}

void Jumper_Trigger::OnTriggerStay(Platform::Collider& other)
{
    const Jumper* jumper = m_jumper.Get();
    Racer* racer = other.GetGameObject().GetComponent<Racer>();
    // Equality means a mismatch: running while the spring is out, or standing while it is in.
    // Others need no call.
    if (jumper && racer && racer->Run() == jumper->ObstacleActivated)
        racer->SetRun(!jumper->ObstacleActivated, true);
}
