/*
 * Follows the race state from Start to OnDestroy and turns trigger entries during GameMode into
 * crossing events. OnStateChanged sets the flag that OnTriggerEnter tests first.
 */
#include "Assets/scripts/Race/FinishLine.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void FinishLine::Start()
{
    if (Master* master = Master::Instance())
    {
        master->Fsm().Subscribe(this, &FinishLine::OnStateChanged);
        m_subscribed = true;
    }
}

void FinishLine::OnDestroy()
{
    if (Master* master = Master::Instance(); master && m_subscribed)
        master->Fsm().Unsubscribe(this, &FinishLine::OnStateChanged);
    m_subscribed = false;
}

void FinishLine::OnStateChanged(GameState _NewState, GameState)
{
    // The flag moves on state changes alone, so it stays false until a change to GameMode arrives
    // after Start.
    m_invokeEvent = _NewState == GameState::GameMode;
}

void FinishLine::OnTriggerEnter(Platform::Collider& other)
{
    if (!m_invokeEvent)
        return;
    // Colliders whose own object has no Racer are ignored.
    const Racer* racer = other.GetGameObject().GetComponent<Racer>();
    if (!racer || !m_EventOnCrossLine)
        return;
    m_EventOnCrossLine->EventGeneral.Invoke(dynamic_cast<const Player*>(racer) != nullptr);
}
