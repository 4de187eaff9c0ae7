/*
 * Runs a door as a toggle in which ObstacleActivated means closed. The zone callbacks remember one
 * racer in m_racerIn, and Action checks by bounds that this racer still stands in the zone before
 * it stops or restarts it. Target hits reach Action through OnTargetHit, and each toggle ends by
 * raising the shared event.
 */
#include "Assets/scripts/Obstacles/Door.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collider.h"

void Door::Awake()
{
    Obstacle::Awake();
    doorAnim = Platform::Handle<Platform::Animator>(GetGameObject().GetComponent<Platform::Animator>());
}

void Door::Start()
{
    Obstacle::Start();
    // The door starts closed, so the first hit opens it.
    ObstacleActivated = true;
    SetColors();
}

void Door::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    Action();
}

float Door::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Door;
}

float Door::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Door;
}

void Door::Action()
{
    // Flipped first, because the branches below and the event's listeners work with the new state.
    ObstacleActivated = !ObstacleActivated;
    SetColors();
    Platform::Animator* animator = doorAnim.Get();
    Racer* racer = m_racerIn.Get();
    if (ObstacleActivated)
    {
        if (animator)
            animator->SetTrigger(CloseTrigger);
        // Being remembered is not enough: a racer outside the zone's bounds is left alone when the
        // door shuts.
        if (racer && StandsIn(*racer, zoneTrigger.Get()))
            ShutOn(*racer);
    }
    else
    {
        if (animator)
            animator->SetTrigger(OpenTrigger);
        if (!RaceOver() && racer && StandsIn(*racer, zoneTrigger.Get()))
            racer->SetRun(true, false);
    }
    OnAnyDoorAction.Invoke(*this);
}

void Door::OnRacerEnter(Racer* _racer)
{
    // Remembered even when the door is open, so that a later closing can find the racer.
    m_racerIn = Platform::Handle<Racer>(_racer);
    if (ObstacleActivated && _racer)
        _racer->SetRun(false, true);
}

void Door::OnRacerExit(Racer* _racer)
{
    // Only the remembered racer clears the slot: if A enters, then B, and A leaves, B stays
    // remembered.
    if (m_racerIn.Get() == _racer)
        m_racerIn = Platform::Handle<Racer>();
}

bool Door::StandsIn(const Racer& _racer, const Platform::Collider* _zone)
{
    const Platform::Collider* body = _racer.GetGameObject().GetComponent<Platform::Collider>();
    PLATFORM_ASSERT(body && _zone, false);
    return body->Bounds().Intersects(_zone->Bounds());
}

float Door::FrontEdge(const Platform::Collider& _zone)
{
    // A zone spanning z 20 to 26 yields 20, the end that a racer running towards greater z reaches
    // first.
    return _zone.Bounds().Min().z;
}

bool Door::RaceOver()
{
    const Master* master = Master::Instance();
    // Without a Master the race counts as still running.
    return master && master->GameOver();
}

void Door::ShutOn(Racer& _racer)
{
    _racer.SetRun(false, false);
    if (const Platform::Collider* zone = zoneTrigger.Get())
        _racer.PushBack(FrontEdge(*zone));
}
